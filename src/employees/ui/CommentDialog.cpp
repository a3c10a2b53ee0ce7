#include "employees/ui/CommentDialog.h"

#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/NoteBox.h"

namespace ombrivel {

CommentDialog::CommentDialog(Frame &frame, const QString &comment)
    : Dialog(frame, "commentfrm", "Employee Comment")
    , m_comment(named<NoteBox>("comment"))
{
    using namespace layouts;
    setLayout(column({
        row({cancelButton("CancelButton"), defaultButton("OKButton", "OK", [this] { accept(); }), stretch}),
        grow(m_comment),
    }));
    resize(520, 340);
    m_comment->setPlainText(comment);
    m_comment->moveCursor(QTextCursor::End);
    m_comment->setFocus();
}

QString CommentDialog::comment() const
{
    return m_comment->note();
}

} // namespace ombrivel
