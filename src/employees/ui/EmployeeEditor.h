#pragma once

#include "employees/EmployeeRecord.h"
#include "employees/WeekAvailability.h"
#include "widgets/Dialog.h"

#include <QTimer>

class QListWidget;
class QListWidgetItem;

namespace ombrivel {

class EmployeePages;

/// `EditStaff`: edits the employee `gi_CurrentPersonId`, and whichever other one is chosen in its list.
class EmployeeEditor : public Dialog
{
public:
    explicit EmployeeEditor(Frame &frame);

protected:
    bool load() override;
    void unload() override;

private:
    void upemployeelist();
    QListWidgetItem *currentEmployeeItem() const;
    void selectCurrentInList();
    void followList();
    void loademployee();
    void showNoEmployee();
    void setEditable(bool editable);
    /// What the pages show now is what a save compares with.
    void takeShown();
    void showName(const QString &lname, const QString &fname);
    bool save();
    /// Offers to save what has been changed. False when the editor has to stay with this employee.
    bool settleChanges();

    QListWidget *m_list;
    EmployeePages *m_pages;
    QPushButton *m_save;
    QTimer m_listSettled;
    /// The employee as loaded or last saved.
    EmployeeRecord m_shown;
    WeekAvailability m_shownAvailability;
};

} // namespace ombrivel
