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

    /// Whether the primary position's list is read, or left empty where there is no employee to show.
    enum class Positions { Listed, Unlisted };

    /// Shows another employee, with nothing changed yet.
    void showEmployee(const EmployeeRecord &record, const WeekAvailability &availability,
                      Positions positions = Positions::Listed);

    EmployeeRecord record() const;
    /// The primary position chosen, by key.
    KnownItem primaryPosition() const;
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
