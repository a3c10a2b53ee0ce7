#pragma once

#include "employees/EditEmployee.h"
#include "employees/EmployeeLists.h"
#include "employees/ui/Host.h"
#include "widgets/FrameClient.h"
#include "widgets/RowGrid.h"

#include <QTabWidget>

namespace ombrivel {

class AdditionalPage;
class AvailabilityPage;
class GeneralPage;
class LeavePage;
class PicturePage;

/// `SSTab1`: the five tabs on which the editor and the wizard show one employee. It keeps track of what the
/// user changes, and reads a list when its tab comes to the front.
class EmployeePages : public QTabWidget, private FrameClient
{
public:
    EmployeePages(Frame &frame, Host host);

    /// Shows another employee, with nothing changed yet.
    void showEmployee(const EmployeeRecord &record, const WeekAvailability &availability,
                      const QStringList &positions);

    EmployeeRecord record() const;
    WeekAvailability availability() const;
    EmployeeChanges changes() const { return m_changes; }
    void clearChanges() { m_changes = {}; }

    /// Brings the field to the front and gives it the focus.
    void focusOn(CheckedField field);

private:
    void trackChanges();
    void enterTab(int index);
    bool mayViewPay() const;
    void loadVisibleLists(RowGrid::Selection selection);

    Host m_host;
    EmployeeLists m_lists;
    GeneralPage *m_general;
    AdditionalPage *m_additional;
    AvailabilityPage *m_availability;
    LeavePage *m_leave;
    PicturePage *m_picture;
    qint64 m_personid = 0;
    int m_enteredTab = 0;
    EmployeeChanges m_changes;
};

} // namespace ombrivel
