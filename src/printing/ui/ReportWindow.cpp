#include "printing/ui/ReportWindow.h"

#include "printing/ui/DocumentView.h"
#include "printing/ui/Output.h"
#include "printing/ui/PreviewBar.h"
#include "widgets/Controls.h"
#include "widgets/Look.h"

namespace ombrivel {

using namespace layouts;

ReportWindow::ReportWindow(Frame &frame, Form form, const QString &caption, FontFamily family,
                           Abilities abilities, FontOnClose onClose)
    : ChildWindow(frame, form, caption, abilities)
    , m_family(family)
    , m_onClose(onClose)
    , m_font(options().font(family))
    , m_view(named<DocumentView>("vp"))
    , m_refreshButton(button("refreshbutton", "Refresh", [this] { refresh(); }))
{
    setClosesOnEscape();
    resize(fromTwips(10000, 6250));
}

void ReportWindow::arrange(std::initializer_list<Item> controls)
{
    QHBoxLayout *buttons = row({button("printbutton", "Print...", [this] { print({}); }), m_refreshButton});
    if (abilities().testFlag(Configure))
        buttons->addWidget(button("ConfigureButton", "Configure...", [this] { configure(); }));
    buttons->addWidget(closeButton("closebutton"));
    setLayout(column({row({row(controls), stretch, buttons}), grow(m_view), new PreviewBar(*m_view)}));
    m_view->setFocus();
}

bool ReportWindow::load()
{
    try {
        loadControls();
        rebuild();
    } catch (const ReadFailure &failure) {
        loadFailed(failure);
    }
    return true;
}

void ReportWindow::unload()
{
    if (m_onClose == FontOnClose::WrittenBack)
        options().setFont(m_family, m_font);
}

void ReportWindow::refresh()
{
    rebuild();
}

void ReportWindow::print(const PrintTarget &target)
{
    if ((target.gb_ExportRtf || !m_document) && !rebuild())
        return;
    PrintOrPdf(frame(), *m_document, target);
}

bool ReportWindow::rebuild()
{
    std::optional<Document> built = build();
    if (!built)
        return false;
    m_view->setDocument(*built);
    m_document = std::move(built);
    return true;
}

} // namespace ombrivel
