#pragma once

#include "widgets/ChildWindow.h"
#include "widgets/Layouts.h"
#include "widgets/TableModel.h"

class QLabel;

namespace ombrivel {

class ListView;

/// A window whose figures stand in a sortable list under a heading, and are printed as they are shown.
/// They change only when Refresh is pressed.
class PayrollListWindow : public ChildWindow
{
public:
    void print(const PrintTarget &target) override;
    void preview() override;

protected:
    PayrollListWindow(Frame &frame, Form form, const QString &caption, std::vector<TableColumn> columns);

    /// Lays the window out: `choices` beside the buttons, of which `extraButton` is the last, then the list.
    /// A hidden `PreviewButton` previews. Returns the window's layout, for what is to follow the list.
    QBoxLayout *arrange(QLayout *choices, QWidget *extraButton = nullptr,
                        const QString &previewCaption = "Print Preview");

    virtual void refreshbutton_Click() = 0;
    virtual QString printedTitle() const { return title(); }

    QString title() const;
    void setTitle(const QString &title);
    ListView &list() const { return *m_list; }

private:
    QLabel *m_heading;
    ListView *m_list;
};

} // namespace ombrivel
