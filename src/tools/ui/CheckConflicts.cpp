#include "tools/ui/CheckConflicts.h"

#include "core/Person.h"
#include "platform/DateFormat.h"
#include "printing/ui/ListPrinting.h"
#include "tools/Conflicts.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"
#include "widgets/PeriodBox.h"
#include "widgets/RowGrid.h"

namespace ombrivel {

namespace {

std::vector<TableColumn> columns()
{
    constexpr int width = 104;
    constexpr int dayWidth = 111;
    return {{"Name", width},       {"Position", width}, {"Day", dayWidth},
            {"Start Time", width}, {"End Time", width}, {"Conflict", width}};
}

QString ruleText(Conflict::Rule rule)
{
    if (rule == Conflict::Rule::Leave)
        return QStringLiteral("Leave");
    return rule == Conflict::Rule::Availability ? QStringLiteral("Availability")
                                                : QStringLiteral("Overlaped time");
}

TableRow rowOf(const Options &options, const Conflict &conflict)
{
    const Entry &entry = conflict.entry;
    return {{FormatPersonName(options, entry.fname, entry.lname), entry.position,
             formatDateTime(entry.strttime, options.gs_ReportDateFormat),
             formatDateTime(entry.strttime, options.gs_ReportTimeFormat),
             formatDateTime(entry.endtime, options.gs_ReportTimeFormat), ruleText(conflict.rule)},
            entry.schedid};
}

QString countText(qint64 count)
{
    if (count == 0)
        return "No schedule conflicts found";
    return count == 1 ? "1 schedule conflict found" : QString::number(count) + " schedule conflicts found";
}

} // namespace

CheckConflicts::CheckConflicts(Frame &frame)
    : ChildWindow(frame, Form::CheckConflicts, "Find Schedule Conflicts", Print | Preview | Rtf)
    , m_period(new PeriodBox(context(), PeriodBox::Variant::Conflicts))
    , m_title(heading("Label1"))
    , m_count(heading("Label2"))
    , m_grid(named<RowGrid>("ConflictGrid", columns()))
{
    using namespace layouts;

    auto *buttons = new QGridLayout;
    buttons->addWidget(button("refreshbutton", "Refresh", [this] { refresh(); }), 0, 0);
    buttons->addWidget(closeButton("Close"), 0, 1);
    buttons->addWidget(button("printbutton", "Print...", [this] { print({}); }), 0, 2);
    buttons->addWidget(button("PreviewButton", "Preview", [this] { preview(); }), 1, 2);
    buttons->setRowStretch(2, 1);

    setLayout(column({row({m_period, stretch, buttons}), row({m_title, stretch, m_count}), grow(m_grid)}));
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
}

bool CheckConflicts::load()
{
    // After a failed read the window opens all the same, with an empty list.
    frame().attempt([this] { BuildConflictList(); });
    return true;
}

void CheckConflicts::refresh()
{
    if (m_period->range().dayCount() < 1) {
        prompter().warn("The Start Date must be less than the End Date.", "Check Conflicts");
        return;
    }
    m_count->clear();
    m_count->setText(countText(BuildConflictList()));
}

void CheckConflicts::print(const PrintTarget &target)
{
    printList(frame(), *m_grid, m_title->text(), target);
}

void CheckConflicts::preview()
{
    previewList(frame(), *m_grid, m_title->text());
}

qint64 CheckConflicts::BuildConflictList()
{
    const DateRange days = m_period->range();
    const auto shown = [this](QDate day) { return formatDate(day, options().gs_ReportDateFormat); };
    m_title->setText(m_period->period() == PeriodBox::Period::Day
                         ? "Schedule Conflicts for " + shown(days.first)
                         : "Schedule Conflicts from " + shown(days.first) + " to " + shown(days.last));
    InitSchedConflictGrid();

    const ScopedCursor busy;
    const std::vector<Conflict> conflicts = findConflicts(context(), days);
    std::vector<TableRow> rows;
    rows.reserve(conflicts.size());
    for (const Conflict &conflict : conflicts)
        rows.push_back(rowOf(options(), conflict));
    if (!rows.empty())
        m_grid->setRows(std::move(rows));
    return std::ssize(conflicts);
}

void CheckConflicts::InitSchedConflictGrid()
{
    m_grid->setRows({TableRow()});
}

} // namespace ombrivel
