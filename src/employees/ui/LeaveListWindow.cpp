#include "employees/ui/LeaveListWindow.h"

#include "employees/LeaveViews.h"
#include "platform/DateFormat.h"
#include "printing/ui/ListPrinting.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/ListView.h"
#include "widgets/Look.h"
#include "widgets/PeriodBox.h"

#include <QHeaderView>

namespace ombrivel {

namespace {

using Period = PeriodBox::Period;

std::vector<TableColumn> columns()
{
    return {{"Name", 130}, {"Type of Leave", 120}, {"Date", 195}};
}

std::vector<TableRow> rowsOf(const std::vector<LeaveLine> &lines)
{
    const QIcon picture = icon("person");
    std::vector<TableRow> rows;
    rows.reserve(lines.size());
    for (const auto &[name, run] : lines)
        rows.push_back({{{picture, name}, run.typeofleave, {run.dateText(), run.days.first}}, run.personid});
    return rows;
}

} // namespace

LeaveListWindow::LeaveListWindow(Frame &frame)
    : ChildWindow(frame, Form::leavelist, "Employee Leave", Print | Preview | Rtf)
    , m_employee(nameCombo("personcombo"))
    , m_period(new PeriodBox(context(), PeriodBox::Variant::Leave))
    , m_title(heading("Label3"))
    , m_list(named<ListView>("leavelistview", columns()))
{
    using namespace layouts;

    m_title->setWordWrap(true);
    setLayout(column({layouts::form({{"Employee", m_employee}}), m_period, m_title, grow(m_list),
                      row({button("PreviewButton", "Preview", [this] { preview(); }),
                           button("printbutton", "Print...", [this] { print({}); }),
                           button("refreshbutton", "Refresh", [this] { refresh(); }), stretch,
                           closeButton("closebutton")})}));
    setClosesOnEscape();
    m_employee->setFocus();

    on(m_employee, &QComboBox::activated, [this] { BuildLeaveList(); });
    on(m_period, &PeriodBox::periodChosen, [this] { BuildLeaveList(); });
    QHeaderView *headings = m_list->horizontalHeader();
    connect(headings, &QHeaderView::sectionClicked, this,
            [headings] { headings->setSortIndicatorShown(true); });
}

bool LeaveListWindow::load()
{
    FillEmployeeComboAll(m_employee, db());
    m_employee->setCurrentIndex(0);
    BuildLeaveList();
    return true;
}

void LeaveListWindow::print(const PrintTarget &target)
{
    printList(frame(), *m_list, m_title->text(), target);
}

void LeaveListWindow::preview()
{
    previewList(frame(), *m_list, m_title->text());
}

void LeaveListWindow::BuildLeaveList()
{
    const qint64 personid = m_employee->currentData().toLongLong();
    m_title->setText(periodTitle() + " - "
                     + (personid == allEmployees ? "All Employees" : m_employee->currentText()));
    showRows({});
    try {
        const auto days = m_period->period() == Period::All ? std::nullopt : std::optional(m_period->range());
        showRows(rowsOf(leaveLines(context(), personid, days)));
    } catch (const ReadFailure &failure) {
        prompter().warn("Unable to create Employee Leave List, error: " + QString::number(failure.number())
                            + ", " + failure.description(),
                        "Error Creating Employee Leave Report");
    }
}

// The next click on a heading goes on from the last one. New rows are not sorted again, so the mark is shown
// only if it is true of them.
void LeaveListWindow::showRows(std::vector<TableRow> rows)
{
    QHeaderView *headings = m_list->horizontalHeader();
    const int column = headings->sortIndicatorSection();
    const Qt::SortOrder order = headings->sortIndicatorOrder();
    m_list->setRows(std::move(rows));
    headings->setSortIndicator(column, order);
    headings->setSortIndicatorShown(column == 0 && order == Qt::AscendingOrder);
}

QString LeaveListWindow::periodTitle() const
{
    const auto start = [this](QStringView pattern) { return formatDate(m_period->startDate(), pattern); };
    switch (m_period->period()) {
    case Period::Day:
        return "Employee leave for " + start(options().gs_ReportDateFormat);
    case Period::Week:
        return "Employee leave for the week of " + start(u"MMM dd, yyyy");
    case Period::Month:
        return "Employee leave for " + start(u"mmmm yyyy");
    case Period::Year:
        return "Employee leave for " + start(u"yyyy");
    case Period::Range:
        return "Employee leave from " + start(u"MMM dd, yyyy") + " to "
               + formatDate(m_period->endDate(), u"MMM dd,yyyy");
    case Period::All:
        break;
    }
    return "Employee leave";
}

} // namespace ombrivel
