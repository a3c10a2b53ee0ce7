#pragma once

#include "printing/Document.h"
#include "widgets/Dialog.h"

namespace ombrivel {

class DocumentView;

/// `picturewindow`: an employee's picture on a page that can be zoomed and printed.
class PictureWindow : public Dialog
{
public:
    /// A file that is no picture gives an empty page.
    PictureWindow(Frame &frame, const QString &file);

private:
    void zoomIn();
    void print();

    Document m_document;
    DocumentView *m_view;
};

} // namespace ombrivel
