#include "tools/ui/ReportAvailable.h"

#include "core/Workplace.h"
#include "platform/DateFormat.h"
#include "platform/TextOrder.h"
#include "printing/ui/ListPrinting.h"
#include "schedule/Rules.h"
#include "tools/EmployeeStatus.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"
#include "widgets/ItemBox.h"
#include "widgets/Layouts.h"
#include "widgets/ListView.h"
#include "widgets/Look.h"

#include <algorithm>

namespace ombrivel {

namespace {

const QString finderTitle = QStringLiteral("Find Available Employees");

ListView *SetupAvailableList()
{
    return named<ListView>("Bblistview1", std::vector<TableColumn>{{"Name", 130},
                                                                   {"Position", 90},
                                                                   {"Status", 90},
                                                                   {"Phone", 130},
                                                                   {"Conflict", 70},
                                                                   {"Hours", 75, Qt::AlignRight},
                                                                   {"Req Off", 70},
                                                                   {"Leave", 75}});
}

std::vector<TableRow> rowsOf(const std::vector<EmployeeStatus> &statuses)
{
    const QIcon available = icon("mark-available");
    const QIcon unavailable = icon("mark-unavailable");
    const QIcon marker = icon("mark-obstacle");
    const auto marked = [&](bool applies, const QString &text) {
        return applies ? TableCell(marker, text) : TableCell();
    };
    const auto hours = [](std::optional<qint64> minutes) {
        return minutes ? TableCell(formatHours(*minutes) + " hrs", double(*minutes)) : TableCell();
    };

    std::vector<TableRow> rows;
    rows.reserve(statuses.size());
    for (const EmployeeStatus &status : statuses) {
        rows.push_back({{TableCell(status.isAvailable() ? available : unavailable, status.name),
                         status.primpos, status.isAvailable() ? "Available" : "Unavailable", status.phone,
                         marked(status.clashes, "Yes"), hours(status.minutesThatDay),
                         marked(status.requestedOff, "Off"), marked(!status.leave.isEmpty(), status.leave)},
                        status.personid});
    }
    return rows;
}

} // namespace

ReportAvailable::ReportAvailable(Frame &frame, const TimeEntry::Texts &start, const TimeEntry::Texts &end)
    : ChildWindow(frame, Form::ReportAvailable, finderTitle, Print | Preview | Rtf)
    , m_date(datePicker("dtdate"))
    , m_shift(new ItemBox("shiftCombo", ItemKind::Shift, ItemBox::Lead::Blank))
    , m_position(nameCombo("PositionCombo"))
    , m_start(named<TimeEntry>("TEFrame1", TimeEntry::Variant::Finder))
    , m_end(named<TimeEntry>("TEFrame0", TimeEntry::Variant::Finder))
    , m_list(SetupAvailableList())
    , m_listedDay(session().gdt_CurrentDate)
{
    using namespace layouts;

    SetDatePickerFormat(m_date, options());
    m_date->setDate(m_listedDay);
    m_start->setTexts(start);
    m_end->setTexts(end);

    const auto under = [](const QString &caption, QWidget *control) {
        QLabel *title = label({}, caption);
        title->setBuddy(control);
        return column({title, control, stretch});
    };
    setLayout(column({
        row({under("Date", m_date), grow(under("Shift", m_shift)), under("Start Time", m_start),
             under("End Time", m_end), grow(under("Position", m_position))}),
        grow(m_list),
        row({button("PreviewButton", "Preview", [this] { preview(); }),
             button("printbutton", "Print...", [this] { print({}); }), stretch,
             button("refreshbutton", "Refresh", [this] { refresh(); }), closeButton("closebutton")}),
    }));
    setClosesOnEscape();

    on(m_date, &QDateEdit::dateChanged, [this] { BuildAvailableList(); });
    on(m_shift, &QComboBox::activated, [this] { shiftCombo_Click(); });
    on(m_position, &QComboBox::activated, [this] { BuildAvailableList(); });
}

bool ReportAvailable::load()
{
    // After a failed read the window opens all the same, with an empty list.
    frame().attempt([this] {
        FillComboSqlAll(m_position, positionTitles(db()));
        m_shift->fill(db());
        m_shift->setCurrentIndex(0);
        BuildAvailableList();
    });
    return true;
}

void ReportAvailable::print(const PrintTarget &target)
{
    printList(frame(), *m_list, printTitle(), target);
}

void ReportAvailable::preview()
{
    previewList(frame(), *m_list, printTitle());
}

void ReportAvailable::shiftCombo_Click()
{
    // The list may show a name that a colleague has changed since: the times are those of its shift now.
    const std::optional<KnownItem> chosen = m_shift->chosen();
    const std::optional<QString> name = chosen ? currentName(db(), *chosen) : std::nullopt;
    if (!name)
        return;
    const std::vector<Shift> shifts = readShifts(db());
    const auto shift =
        std::ranges::find_if(shifts, [&](const Shift &each) { return sameText(each.name, *name); });
    if (shift == shifts.end())
        return;
    m_start->setTime(shift->strttime);
    m_end->setTime(shift->endtime);
    BuildAvailableList();
}

void ReportAvailable::BuildAvailableList()
{
    const std::optional<TimeSpan> span = ValidateTimeBoxes();
    if (!span)
        return;

    const int sortColumn = m_list->sortColumn();
    try {
        m_list->setRows(rowsOf(readEmployeeStatuses(context(), *span)));
    } catch (const ReadFailure &) {
        prompter().warn("An error occurred creating the Daily Employee Status report.",
                        "Error Employee Availability");
        return;
    }
    m_list->sortBy(sortColumn);
    m_list->selectionModel()->clear();
    m_listedDay = span->start.date();
    setWindowTitle(finderTitle + " - " + formatDate(m_listedDay, u"ddd mmm dd, yyyy"));
}

std::optional<TimeSpan> ReportAvailable::ValidateTimeBoxes()
{
    const std::optional<ClockTimes> times = checkTimes(*m_start, *m_end, prompter());
    if (!times)
        return std::nullopt;
    const TimeSpan span = TimeSpan::onDay(m_date->date(), times->start, times->end);
    if (mayMistakeMidnightForNoon(span)
        && !prompter().confirm("Note: 12:00 AM is 12 midnight not 12 noon. You've just entered a time longer "
                               "than 12 hours, is this correct?",
                               Icon::Exclamation, finderTitle)) {
        return std::nullopt;
    }
    return span;
}

QString ReportAvailable::printTitle() const
{
    return "Employee Status - " + formatDate(m_listedDay, u"dddd mmm dd, yyyy");
}

} // namespace ombrivel
