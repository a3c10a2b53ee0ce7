#include "employees/ui/EmployeePages.h"

#include "employees/ui/AdditionalPage.h"
#include "employees/ui/AvailabilityPage.h"
#include "employees/ui/GeneralPage.h"
#include "employees/ui/LeavePage.h"
#include "employees/ui/PicturePage.h"

namespace ombrivel {

namespace {

constexpr auto editorPayRefusal = "You do not have permissions to view employee payroll information. To view "
                                  "payroll info, restart Ombrivel and enter the owner password.";
constexpr auto wizardPayRefusal =
    "You do not have permissions to view employee payroll data positions. To view "
    "payroll info, restart Ombrivel and enter the owner password.";

} // namespace

EmployeePages::EmployeePages(Frame &frame, Host host)
    : FrameClient(frame)
    , m_host(host)
    , m_lists(host == Host::Editor ? EmployeeLists::stored(context(), 0) : EmployeeLists::staged(context()))
    , m_general(new GeneralPage(frame))
    , m_additional(new AdditionalPage(frame, host, m_lists))
    , m_availability(new AvailabilityPage)
    , m_leave(new LeavePage(frame, host, m_lists))
    , m_picture(new PicturePage(frame, host))
{
    setObjectName("SSTab1");
    addTab(m_general, "General");
    addTab(m_additional, "Additional");
    addTab(m_availability, "Availability");
    addTab(m_leave, "Leave");
    addTab(m_picture, "Picture");
    on(this, &QTabWidget::currentChanged, [this](int index) { enterTab(index); });
    trackChanges();
}

void EmployeePages::trackChanges()
{
    on(m_general, &GeneralPage::nameEdited, [this] { m_changes.lb_NameChanged = true; });
    on(m_general, &GeneralPage::dateChanged, [this] { m_changes.lb_DatesChanged = true; });
    on(m_general, &GeneralPage::detailChanged, [this] { m_changes.lb_OtherChanged = true; });
    on(m_additional, &AdditionalPage::detailChanged, [this] { m_changes.lb_OtherChanged = true; });
    on(m_availability, &AvailabilityPage::painted, [this] { m_changes.lb_AvailChanged = true; });
    if (m_host == Host::Editor) {
        const auto markEmployeesChanged = [this] { session().gb_EmployeesChanged = true; };
        on(m_general, &GeneralPage::nameEdited, markEmployeesChanged);
        on(m_additional, &AdditionalPage::positionChosen, markEmployeesChanged);
    }
}

void EmployeePages::showEmployee(const EmployeeRecord &record, const WeekAvailability &availability,
                                 Positions positions)
{
    m_personid = record.personid;
    // A page that is chosen gives the keyboard to the control that had it there last: for another employee,
    // that is the first one, as it was for the first employee.
    for (int index = 0; index < count(); ++index) {
        if (QWidget *last = widget(index)->focusWidget())
            last->clearFocus();
    }
    if (m_host == Host::Editor)
        m_lists = EmployeeLists::stored(context(), m_personid);
    m_general->showRecord(record);
    m_additional->showRecord(record, positions == Positions::Listed);
    m_availability->setAvailability(availability);
    m_picture->showRecord(record);
    clearChanges();
    loadVisibleLists(RowGrid::Selection::First);
}

KnownItem EmployeePages::primaryPosition() const
{
    return m_additional->primaryPosition();
}

EmployeeRecord EmployeePages::record() const
{
    EmployeeRecord shown{.personid = m_personid, .picfile = m_picture->picfile()};
    m_general->gather(shown);
    m_additional->gather(shown);
    return shown;
}

WeekAvailability EmployeePages::availability() const
{
    return m_availability->availability();
}

void EmployeePages::focusOn(CheckedField field)
{
    setCurrentWidget(m_general);
    m_general->focusOn(field);
}

void EmployeePages::enterTab(int index)
{
    if (widget(index) == m_additional && !mayViewPay()) {
        // The page has to be out of sight before the message lets the window be painted.
        setCurrentIndex(m_enteredTab);
        prompter().inform(m_host == Host::Editor ? editorPayRefusal : wizardPayRefusal);
        return;
    }
    m_enteredTab = index;
    loadVisibleLists(RowGrid::Selection::Kept);
}

bool EmployeePages::mayViewPay() const
{
    const Rights &rights = context().rights;
    return rights.allows(Right::Payroll) && (m_host == Host::Editor || rights.allows(Right::Positions));
}

void EmployeePages::loadVisibleLists(RowGrid::Selection selection)
{
    if (currentWidget() == m_additional)
        m_additional->loadLists(selection);
    else if (currentWidget() == m_leave)
        m_leave->loadleavelist(selection);
}

} // namespace ombrivel
