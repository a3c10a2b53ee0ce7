#include "employees/ui/EntrySearchWindow.h"

#include "core/Person.h"
#include "core/Workplace.h"
#include "employees/EntrySearch.h"
#include "platform/DateFormat.h"
#include "printing/ui/ListPrinting.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/RowGrid.h"

namespace ombrivel {

namespace {

constexpr int noItem = -1;
constexpr int allSchedulesItem = 0;
constexpr int nameLength = 18;

std::vector<TableColumn> columns()
{
    constexpr int width = 92;
    return {{"Day", width},      {"Shift", width},   {"Position", width}, {"Start Time", width},
            {"End Time", width}, {"Section", width}, {"Schedule", width}};
}

TableRow rowOf(const Options &options, const Entry &entry)
{
    constexpr QStringView timePattern = u"HH:MM AMPM";
    return {{formatDate(entry.sday, options.gs_ReportDateFormat), entry.shift, entry.position,
             formatDateTime(entry.strttime, timePattern), formatDateTime(entry.endtime, timePattern),
             entry.section, entry.sname},
            entry.schedid};
}

} // namespace

EntrySearchWindow::EntrySearchWindow(Frame &frame)
    : ChildWindow(frame, Form::queryemployee, "Find Employee's Schedule Entries", Print | Preview | Rtf)
    , m_employee(nameCombo("Combo1", nameLength))
    , m_start(datePicker("startdate"))
    , m_end(datePicker("enddate"))
    , m_schedule(nameCombo("schedulecombo", nameLength))
    , m_grid(named<RowGrid>("Grid1", columns()))
{
    using namespace layouts;

    for (QDateEdit *picker : {m_start, m_end}) {
        SetDatePickerFormat(picker, options());
        picker->setDate(session().gdt_CurrentDate);
    }
    QHBoxLayout *buttons =
        row({button("refreshbutton", "Refresh", [this] { refresh(); }), closeButton("Command2"),
             button("printbutton", "Print...", [this] { print({}); })});
    setLayout(column({row({layouts::form({{"Employee", m_employee}, {"Schedule", m_schedule}}),
                           layouts::form({{"Start Date", m_start}, {"End Date", m_end}}), stretch,
                           column({buttons, stretch})}),
                      grow(m_grid)}));
    setClosesOnEscape();
    m_employee->setFocus();

    on(m_employee, &QComboBox::activated, [this] { upschedgrid(); });
}

bool EntrySearchWindow::load()
{
    // After a failed read the window opens all the same.
    frame().attempt([this] { fillSchedules(); });
    uppersonlistbox();
    clearschedgrid();
    return true;
}

void EntrySearchWindow::print(const PrintTarget &target)
{
    printList(frame(), *m_grid, title(), target);
}

void EntrySearchWindow::preview()
{
    previewList(frame(), *m_grid, title());
}

void EntrySearchWindow::fillSchedules()
{
    const QStringList names = scheduleNames(db());
    FillComboSqlAll(m_schedule, names, session().openScheduleName());
    // While there is no named schedule, the search keeps to the entries that have no schedule name.
    if (names.isEmpty())
        m_schedule->setCurrentIndex(noItem);
}

void EntrySearchWindow::uppersonlistbox()
{
    try {
        for (const Person &employee : readPersons(db(), Staff::All))
            m_employee->addItem(employee.lname + ", " + employee.fname, employee.personid);
        m_employee->setCurrentIndex(noItem);
    } catch (const ReadFailure &) {
        prompter().warn("Error occurred searching for employee.");
    }
}

void EntrySearchWindow::clearschedgrid()
{
    m_searchedDays.reset();
    m_grid->setRows({TableRow()});
}

void EntrySearchWindow::upschedgrid()
{
    clearschedgrid();
    if (m_employee->currentIndex() == noItem)
        return;
    const EntrySearch search{m_employee->currentData().toLongLong(), chosenDays(), chosenSchedule()};
    const std::optional<std::vector<Entry>> entries = findEntries(context(), search);
    if (!entries)
        return;

    m_searchedDays = search.days;
    std::vector<TableRow> rows;
    for (const Entry &entry : *entries)
        rows.push_back(rowOf(options(), entry));
    if (!rows.empty())
        m_grid->setRows(std::move(rows));
}

DateRange EntrySearchWindow::chosenDays() const
{
    return {m_start->date(), m_end->date()};
}

std::optional<QString> EntrySearchWindow::chosenSchedule() const
{
    if (m_schedule->currentIndex() == allSchedulesItem)
        return std::nullopt;
    return m_schedule->currentText();
}

QString EntrySearchWindow::title() const
{
    constexpr QStringView dayPattern = u"mmm dd, yyyy";
    const DateRange days = m_searchedDays.value_or(chosenDays());
    return "Schedule Entries for " + m_employee->currentText().trimmed() + " from "
           + formatDate(days.first, dayPattern) + " to " + formatDate(days.last, dayPattern);
}

} // namespace ombrivel
