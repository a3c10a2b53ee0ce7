#include "employees/ui/LeaveDialog.h"

#include "core/Workplace.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/RangeCalendar.h"

#include <algorithm>

namespace ombrivel {

namespace {

constexpr int mostStoredDays = 31;
constexpr int mostStagedDays = 14;

} // namespace

LeaveDialog::LeaveDialog(Frame &frame, const EmployeeLists &lists)
    : Dialog(frame, lists.isStaged() ? "employeeleaveedittemp" : "employeeleaveedit", "Add Employee Leave")
    , m_lists(lists)
    , m_mostDays(lists.isStaged() ? mostStagedDays : mostStoredDays)
    , m_type(nameCombo("leavecombo"))
    , m_calendar(named<RangeCalendar>("MonthView1", context().today()))
    , m_start(datePicker("startdate"))
    , m_end(datePicker("enddate"))
{
    using namespace layouts;
    m_type->setEditable(true);
    m_type->setInsertPolicy(QComboBox::NoInsert);
    m_type->setCompleter(nullptr);
    m_type->lineEdit()->setMaxLength(longestStoredText);
    m_calendar->selectUpTo(m_mostDays);

    QPushButton *addButton = defaultButton("Command1", "Add", [this] { add(); });
    setLayout(column({
        row({
            column({
                form({{"Type of Leave", m_type}, {"Starting Date", m_start}, {"Ending Date", m_end}}),
                paragraph("Label1", QString("(Note: Only %1 days can be set at one time).").arg(m_mostDays)),
                stretch,
            }),
            grow(m_calendar),
        }),
        row({stretch, addButton, cancelButton("Command2")}),
    }));
    m_type->setFocus();

    connect(m_start, &QDateEdit::dateChanged, this, &LeaveDialog::startOn);
    connect(m_end, &QDateEdit::dateChanged, this, &LeaveDialog::endOn);
    connect(m_calendar, &RangeCalendar::selectionEdited, this,
            [this] { showInBoxes(m_calendar->selection()); });
    connect(m_calendar, &RangeCalendar::clicked, addButton, qOverload<>(&QWidget::setFocus));
}

bool LeaveDialog::load()
{
    FillComboSqlPlain(m_type, leaveTypes(db()), "Vacation");
    showDays(DateRange::oneDay(m_lists.isStaged() ? context().today() : session().gdt_CurrentDate));
    return true;
}

void LeaveDialog::showInBoxes(DateRange days)
{
    const QSignalBlocker quietStart(m_start);
    const QSignalBlocker quietEnd(m_end);
    m_start->setDate(days.first);
    m_end->setDate(days.last);
}

void LeaveDialog::showDays(DateRange days)
{
    showInBoxes(days);
    m_calendar->setSelection(days);
}

void LeaveDialog::startOn(QDate first)
{
    showDays({first, std::clamp(m_end->date(), first, first.addDays(m_mostDays - 1))});
}

void LeaveDialog::endOn(QDate last)
{
    showDays({std::clamp(m_start->date(), last.addDays(1 - m_mostDays), last), last});
}

void LeaveDialog::add()
{
    // A date that is still being typed counts too.
    m_start->interpretText();
    m_end->interpretText();
    try {
        if (m_lists.addLeave({m_start->date(), m_end->date()}, m_type->currentText()))
            accept();
    } catch (const ReadFailure &) {
        prompter().warn(m_lists.isStaged() ? "Error occurred entering employee leave for new employee."
                                           : "Error occurred entering employee leave.");
    }
}

} // namespace ombrivel
