#pragma once

#include "setup/ui/ItemLists.h"
#include "widgets/ChildWindow.h"
#include "widgets/RowGrid.h"

namespace ombrivel {

/// One tab of the settings window: the positions, the shifts or the sections, with their buttons.
class ListPage : public QWidget, private FrameClient
{
public:
    ListPage(Frame &frame, const ItemList &list, std::function<void()> closeWindow);

    const QString &title() const { return m_list.title; }

    /// Reads the list again and selects as asked. An empty list shows one blank row.
    void reload(RowGrid::Selection selection = RowGrid::Selection::First);
    void print(const PrintTarget &target);
    void preview() { m_previewButton->click(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool mayChange() const;
    /// The selected name; without one, shows the message.
    /// The item of the row selected, by the key and name that the grid read.
    std::optional<KnownItem> selectedItem(const QString &nothingSelectable);
    bool requireRowsToPrint();

    void showDialog(const OldName &oldName);
    void edit();
    void remove();
    void showPreview();

    const ItemList &m_list;
    RowGrid *m_grid;
    QPushButton *m_previewButton;
    bool m_empty = true;
};

} // namespace ombrivel
