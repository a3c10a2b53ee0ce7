#pragma once

#include "widgets/Dialog.h"

namespace ombrivel {

class NoteBox;

/// `commentfrm`: a larger box for an employee's notes. It writes nothing.
class CommentDialog : public Dialog
{
public:
    CommentDialog(Frame &frame, const QString &comment);

    QString comment() const;

private:
    NoteBox *m_comment;
};

} // namespace ombrivel
