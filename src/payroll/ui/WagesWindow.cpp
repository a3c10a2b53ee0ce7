#include "payroll/ui/WagesWindow.h"

#include "widgets/ComboFill.h"
#include "widgets/Controls.h"
#include "widgets/ListView.h"

namespace ombrivel {

using namespace layouts;

namespace {

constexpr int hoursColumn = 1;

TableRow rowOf(const QString &name, const Labor &labor)
{
    const Fraction wages = labor.wages.exact();
    return {{name,
             {formatHours(labor.minutes), double(labor.minutes)},
             {QString::number(labor.shifts), double(labor.shifts)},
             {formatCurrency(wages), wages.toDouble()}}};
}

} // namespace

WagesWindow::WagesWindow(Frame &frame, Form form, const QString &caption)
    : PayrollListWindow(frame, form, caption,
                        {{"Name", 110},
                         {"Hours", 75, Qt::AlignRight},
                         {"Shifts", 75, Qt::AlignRight},
                         {"Wages", 100, Qt::AlignRight}})
    , m_person(nameCombo("personcombo"))
    , m_total(heading("total"))
{
    m_person->addItem("All", wholeStaff);
}

void WagesWindow::arrangeWithTotal(QLayout *choices, const QString &previewCaption)
{
    arrange(choices, nullptr, previewCaption)->addLayout(row({stretch, label("Label4", "Total"), m_total}));
}

void WagesWindow::offerEmployees(const std::vector<Person> &employees,
                                 const std::function<QString(const Person &)> &nameOf)
{
    for (const Person &employee : employees)
        m_person->addItem(nameOf(employee), employee.personid);
    if (employees.empty())
        prompter().show({"There are no personnel."});
}

qint64 WagesWindow::chosenEmployee() const
{
    return m_person->currentData().toLongLong();
}

void WagesWindow::showWages(const LaborLines &lines, IdleHours idle)
{
    std::vector<TableRow> rows;
    for (const LaborLine &line : lines) {
        TableRow &added = rows.emplace_back(rowOf(line.name, line.labor));
        if (idle == IdleHours::Plain && line.labor.shifts == 0)
            added.cells[hoursColumn].text = "0";
    }
    const Labor total = totalOf(lines);
    list().setRows(std::move(rows), lines.empty() ? std::nullopt : std::optional(rowOf("Total", total)));
    m_total->setText(formatCurrency(total.wages.exact()));
}

} // namespace ombrivel
