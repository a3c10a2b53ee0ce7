#include "employees/ui/PictureWindow.h"

#include "employees/ui/PictureView.h"
#include "platform/Files.h"
#include "printing/ui/DocumentView.h"
#include "printing/ui/Output.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QFile>

#include <algorithm>

namespace ombrivel {

namespace {

constexpr QRect pictureBox(twipsPerInch, twipsPerInch, 5 * twipsPerInch, 5 * twipsPerInch);
constexpr int firstPercent = 50;
constexpr int largestPercent = 300;

Document pictureDocument(const Options &options, const QString &path)
{
    Chapter page;
    if (QFile file(path); pictureFault(path).isEmpty() && file.open(QIODevice::ReadOnly))
        page.blocks.emplace_back(Picture{file.readAll(), pictureBox});
    return {.page = PageSetup::of(options), .chapters = {page}};
}

} // namespace

PictureWindow::PictureWindow(Frame &frame, const QString &file)
    : Dialog(frame, "picturewindow", "Employee Picture")
    , m_document(pictureDocument(options(), file))
    , m_view(named<DocumentView>("vp"))
{
    using namespace layouts;
    setLayout(column({
        row({
            button("zoominbutton", "Zoom In", [this] { zoomIn(); }),
            button("Zoomoutbutton", "Zoom Out", [this] { m_view->zoomBy(-1); }),
            button("wholepagebutton", "Whole Page",
                   [this] { m_view->setZoom(DocumentView::Zoom::WholePage); }),
            button("printbutton", "Print...", [this] { print(); }),
            stretch,
        }),
        grow(m_view),
    }));
    resize(560, 630);
    m_view->setDocument(m_document);
    m_view->setZoomPercent(firstPercent);
}

void PictureWindow::zoomIn()
{
    m_view->zoomBy(1);
    m_view->setZoomPercent(std::min(m_view->zoomPercent(), largestPercent));
}

void PictureWindow::print()
{
    try {
        if (printWithDialog(frame(), m_document))
            return;
    } catch (const FileError &) {
        // Reported below, like a cancelled dialog.
    }
    prompter().show({"User cancelled print dialog"});
}

} // namespace ombrivel
