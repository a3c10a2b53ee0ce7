#include "setup/ui/SettingsWindow.h"

#include "setup/ui/ListPage.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"

#include <QTabWidget>

namespace ombrivel {

SettingsWindow::SettingsWindow(Frame &frame)
    : ChildWindow(frame, Form::settings, "Settings", Print | Preview | Rtf)
    , m_tabs(named<QTabWidget>("SSTab1"))
{
    for (const ItemList &list : itemLists())
        m_tabs->addTab(new ListPage(frame, list, [this] { closeWindow(); }), list.tabCaption);
    setLayout(layouts::column({m_tabs}));
    // The shifts' five columns need more than the other lists.
    resize(fromTwips(7035, 5130).expandedTo({90 * fontMetrics().averageCharWidth(), 0}));
    setClosesOnEscape();

    on(m_tabs, &QTabWidget::currentChanged, [this] {
        activated();
        // What the user had selected on that tab is what Delete is still to remove.
        page().reload(RowGrid::Selection::Kept);
    });
}

void SettingsWindow::showList(ItemKind kind)
{
    m_tabs->setCurrentIndex(int(kind));
}

bool SettingsWindow::load()
{
    frame().attempt([this] { page().reload(); });
    return true;
}

void SettingsWindow::activated()
{
    setWindowTitle(page().title());
    page().setFocus();
}

void SettingsWindow::unload()
{
    frame().announce(Change::WorkplaceLists);
    frame().updailyflexform();
}

void SettingsWindow::print(const PrintTarget &target)
{
    page().print(target);
}

void SettingsWindow::preview()
{
    page().preview();
}

ListPage &SettingsWindow::page() const
{
    return *static_cast<ListPage *>(m_tabs->currentWidget());
}

} // namespace ombrivel
