#pragma once

#include "platform/NumberFormat.h"
#include "schedule/Clipboard.h"
#include "widgets/ChildWindow.h"

class QLabel;

namespace ombrivel {

class DailyGrid;
class EmployeeList;
class InfoPanel;
class QuickBar;

/// The window `dailyflexgrid`: the current day of the open schedule beside the list of employees.
class DailyWindow : public ChildWindow
{
public:
    /// New entries take their values from `quickBar`, which outlives the window.
    DailyWindow(Frame &frame, QuickBar &quickBar);

    bool load() override;
    void activated() override;
    void deactivated() override;
    void react(Change change) override;
    void refresh() override;
    void print(const PrintTarget &target) override;
    void preview() override;

    /// Rebuilds the grid and the figures below it.
    void upschedgrid();

    // The commands on entries. Each makes its own tests and brings the window up to date.
    void addfromlv_Click() { addHighlightedEmployee(); }
    void Command2_Click() { editSelectedEntry(); }
    void Command3_Click() { deleteSelectedEntries(); }
    void discardUndoAndEdit();
    void dailyflexgridselectall();
    void dailyflexgridcopy();
    void dailyflexgridcut(CutUndo undo);
    void dailyflexgridpaste();

    /// `unassignedId` for the list's first row.
    qint64 highlightedEmployee() const;
    /// Opens the editor on the highlighted employee, if that is one, and leaves the list as it is.
    void editEmployee();
    void editEmployeeAndReload();
    /// Reloads the list if `gb_EmployeesChanged` is set.
    void reloadChangedEmployees();

private:
    void layOut();
    void connectControls();
    void addKey(const QString &keys, std::function<void()> command);
    void addKeys();

    void showDay();
    /// The Refresh button. Another computer may have renamed or deleted the open schedule since the day was
    /// read.
    void refreshFromFile();
    void DisplayLaborCosts();
    /// From the day's entries that this refresh has just read.
    void DisplayLaborCosts(std::span<const Entry> dayEntries);
    void showFigures(const std::function<Fraction()> &laborCost, const std::function<Fraction()> &totalHours);
    void EmplBBlistLoad();
    void EmplBBListUpdate();
    /// Marks the employees of entries that have just been added or deleted.
    void EmplBBListUpdateOne(std::span<const Entry> changed);
    void showHighlightedEmployee();
    void offerMenuCommands();
    void offerPopUpCommands(int entriesMeant);
    QString printTitle() const;

    bool addHighlightedEmployee();
    void dropEmployee();
    void editSelectedEntry();
    void deleteSelectedEntries();
    void openEmployeeByDoubleClick();
    void changeDataLocation();

    QuickBar &m_quickBar;
    DailyGrid *m_grid;
    EmployeeList *m_employees;
    InfoPanel *m_info;
    QLabel *m_date;
    QLabel *m_laborCost;
    QLabel *m_totalHours;
    bool m_welcomes = false;
};

} // namespace ombrivel
