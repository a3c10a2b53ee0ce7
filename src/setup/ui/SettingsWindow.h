#pragma once

#include "setup/WorkplaceItems.h"
#include "widgets/ChildWindow.h"

class QTabWidget;

namespace ombrivel {

class ListPage;

/// `settings`: the positions, shifts and sections. Other windows learn of its changes when it closes.
class SettingsWindow : public ChildWindow
{
public:
    explicit SettingsWindow(Frame &frame);

    void showList(ItemKind kind);

    bool load() override;
    void activated() override;
    void unload() override;
    void print(const PrintTarget &target) override;
    void preview() override;

private:
    ListPage &page() const;

    QTabWidget *m_tabs;
};

} // namespace ombrivel
