#include "reports/ui/HoursAndShiftsWindow.h"

#include "core/Person.h"
#include "platform/NumberFormat.h"
#include "printing/ui/ListPrinting.h"
#include "reports/HoursAndShifts.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/ListView.h"
#include "widgets/Look.h"
#include "widgets/PeriodBox.h"

#include <QHeaderView>

namespace ombrivel {

namespace {

QString listedName(const Person &employee)
{
    const QString missing(10, ' ');
    return (employee.lname.isEmpty() ? missing : employee.lname + ", ")
           + (employee.fname.isEmpty() ? missing : employee.fname);
}

} // namespace

HoursAndShiftsWindow::HoursAndShiftsWindow(Frame &frame)
    : ChildWindow(frame, Form::hoursshifts, "Employee Hours and Shifts", Print | Preview | Rtf)
    , m_employees(nameCombo("personcombo"))
    , m_period(new PeriodBox(context(), PeriodBox::Variant::Hours))
    , m_heading(heading("heading"))
    , m_list(named<ListView>("leavelistview", std::vector<TableColumn>{{"Name", 140},
                                                                       {"Hours", 100, Qt::AlignRight},
                                                                       {"Shifts", 150, Qt::AlignRight}}))
{
    using namespace layouts;
    setClosesOnEscape();
    m_heading->setWordWrap(true);
    m_employees->addItem("All");
    setLayout(column({
        row({grow(column({layouts::form({{"Employee", m_employees}}), m_period})),
             column({button("printbutton", "Print...", [this] { print({}); }),
                     button("refreshbutton", "Refresh", [this] { refresh(); }), closeButton("Command2"),
                     stretch})}),
        m_heading,
        grow(m_list),
    }));

    on(m_employees, &QComboBox::currentIndexChanged, [this] { refresh(); });
    on(m_period, &PeriodBox::periodChosen, [this] { refresh(); });
    on(m_period, &PeriodBox::datesChanged, [this] { refresh(); });
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &HoursAndShiftsWindow::sortByHeading);
}

bool HoursAndShiftsWindow::load()
{
    frame().attempt([this] { LoadEmployeeCombo(); });
    CalcHoursShifts();
    return true;
}

void HoursAndShiftsWindow::print(const PrintTarget &target)
{
    printList(frame(), *m_list, m_heading->text(), target);
}

void HoursAndShiftsWindow::preview()
{
    previewList(frame(), *m_list, m_heading->text());
}

void HoursAndShiftsWindow::LoadEmployeeCombo()
{
    const std::vector<Person> employees = readPersons(db(), Staff::Active);
    if (employees.empty())
        prompter().show({.text = "There are no personnel."});
    for (const Person &employee : employees)
        m_employees->addItem(listedName(employee), employee.personid);
}

void HoursAndShiftsWindow::CalcHoursShifts()
{
    m_list->clear();
    const DateRange days = m_period->range();
    if (m_period->period() == PeriodBox::Period::Range && days.first > days.last) {
        if (!std::exchange(lb_DateMessageShown, true))
            prompter().inform("The start date cannot be greater than the end date.");
        return;
    }
    try {
        fillList(days);
        m_heading->setText(hoursAndShiftsHeading(options(), days));
        lb_DateMessageShown = false;
    } catch (const ReadFailure &) {
        prompter().warn("Unable to create the Hours/Shifts report.");
    }
}

void HoursAndShiftsWindow::fillList(DateRange days)
{
    const ScopedCursor busy;
    std::optional<qint64> personid;
    if (m_employees->currentIndex() > 0)
        personid = m_employees->currentData().toLongLong();

    const QIcon person = icon("person");
    std::vector<TableRow> rows;
    for (const auto &[name, minutes, shifts] : readHoursAndShifts(context(), days, personid)) {
        rows.push_back({{{person, name},
                         minutes ? TableCell(formatHours(*minutes), double(*minutes)) : TableCell(),
                         {QString::number(shifts), double(shifts)}}});
    }
    m_list->setRows(std::move(rows));
}

void HoursAndShiftsWindow::sortByHeading(int section)
{
    const int column = section + 1;
    li_SortColumn = std::abs(li_SortColumn) == column ? -li_SortColumn : column;
    m_list->sortBy(li_SortColumn);
}

} // namespace ombrivel
