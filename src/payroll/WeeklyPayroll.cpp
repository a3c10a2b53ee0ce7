#include "payroll/WeeklyPayroll.h"

#include "core/Context.h"
#include "payroll/Overtime.h"
#include "platform/DateFormat.h"
#include "printing/ReportPages.h"

namespace ombrivel {

namespace {

const QString reportTitle = QStringLiteral("Weekly Payroll Report");
constexpr int mostWeeks = 52;
constexpr Twips rowPadding = 50;

struct PayrollRow
{
    qint64 minutes = 0;
    qint64 shifts = 0;
    OvertimePay pay;

    PayrollRow &operator+=(const PayrollRow &other)
    {
        minutes += other.minutes;
        shifts += other.shifts;
        pay.regular += other.pay.regular;
        pay.overtime += other.pay.overtime;
        return *this;
    }
};

/// A row for each employee.
using PayrollRows = std::vector<PayrollRow>;

std::vector<Person> readEmployees(Database &db, qint64 personid)
{
    if (personid == wholeStaff)
        return readActiveEmployees(db);
    const std::optional<Person> chosen = readPerson(db, personid);
    return chosen ? std::vector{*chosen} : std::vector<Person>();
}

std::vector<PayrollRows> payByWeek(Context &context, const std::vector<Person> &employees, DateRange days)
{
    std::vector<PayrollRows> weeks(days.dayCount() / daysPerWeek, PayrollRows(employees.size()));
    forEachCostedEntry(context, employees, {days, Reversed::Subtracts}, [&](const CostedEntry &entry) {
        weeks[entry.day / daysPerWeek][entry.employee] += {entry.labor.minutes, entry.labor.shifts};
    });
    for (PayrollRows &week : weeks) {
        for (std::size_t place = 0; place < week.size(); ++place)
            week[place].pay =
                splitAtOvertime(context.options, week[place].minutes, employees[place].hourlyrate);
    }
    return weeks;
}

/// Each week has had its overtime decided, and that is not done again over the whole period.
PayrollRows sumOfWeeks(const std::vector<PayrollRows> &weeks)
{
    PayrollRows sums(weeks.front().size());
    for (const PayrollRows &week : weeks) {
        for (std::size_t place = 0; place < week.size(); ++place)
            sums[place] += week[place];
    }
    return sums;
}

QString dollars(Fraction amount)
{
    return formatNumber(amount, u"$0.00");
}

void AddPayrollRow(Table &table, const QString &name, Money rate, const PayrollRow &row)
{
    table.addRow({name.trimmed(), formatHours(row.minutes), QString::number(row.shifts),
                  rate == Money() ? QString() : dollars(rate.exact()), dollars(row.pay.regular.exact()),
                  dollars(row.pay.overtime.exact()), dollars(row.pay.total().exact())});
}

Table payrollTable(const Options &options, const ReportFont &font, const std::vector<Person> &employees,
                   const PayrollRows &rows)
{
    const auto figures = [](const QString &heading, Twips width) {
        return Column{heading, width, Align::Right, Align::Right};
    };
    Table table{.columns = {{"Employee", 2300},
                            figures("Hours", 1100),
                            figures("Shifts", 1100),
                            figures("Rate", 1200),
                            figures("Regular", 1700),
                            figures("Overtime", 1700),
                            figures("Total", 1700)},
                .font = font,
                .padding = rowPadding};
    PayrollRow total;
    for (std::size_t place = 0; place < rows.size(); ++place) {
        const Person &employee = employees[place];
        AddPayrollRow(table, FormatPersonName(options, employee.fname, employee.lname), employee.hourlyrate,
                      rows[place]);
        total += rows[place];
    }
    AddPayrollRow(table, "Total", Money(), total);
    return table;
}

/// Begins a page under a heading that names the days.
Chapter &PrintWeekHeading(Document &document, const ReportFont &font, const QString &title, DateRange days)
{
    return document.chapters.emplace_back(Chapter{title + formatDate(days.first, payrollDayFormat) + " to "
                                                      + formatDate(days.last, payrollDayFormat),
                                                  enlarged(font, 2), TitleStyle::InMargin});
}

bool requireWeekCount(Prompter &prompter, int weeks)
{
    if (weeks > mostWeeks)
        prompter.inform("Number of weeks must be less than 53", reportTitle);
    else if (weeks < 1)
        prompter.warn("Startdate must be before enddate", reportTitle);
    return weeks >= 1 && weeks <= mostWeeks;
}

} // namespace

std::optional<Document> BuildWeeklyPayroll(Context &context, const WeeklyPayrollRequest &request,
                                           const ReportFont &font)
{
    if (!context.require(Right::Payroll) || !requireWeekCount(context.prompter, request.weeks))
        return std::nullopt;
    const std::vector<Person> employees = readEmployees(context.db, request.personid);
    if (employees.empty()) {
        context.prompter.inform("There are no employees.", reportTitle);
        return std::nullopt;
    }
    const auto days =
        DateRange::starting(context.weekOf(request.day).first, qint64(request.weeks) * daysPerWeek);
    const std::vector<PayrollRows> weeks = payByWeek(context, employees, days);

    Document document = startReport(context, font);
    const auto addPage = [&](const QString &title, DateRange period, const PayrollRows &rows) {
        PrintWeekHeading(document, font, title, period)
            .blocks.emplace_back(payrollTable(context.options, font, employees, rows));
    };
    for (QDate first = days.first; const PayrollRows &week : weeks) {
        addPage("Weekly Payroll Report - ", DateRange::starting(first, daysPerWeek), week);
        first = first.addDays(daysPerWeek);
    }
    if (weeks.size() > 1)
        addPage("Payroll Totals from - ", days, sumOfWeeks(weeks));
    return document;
}

} // namespace ombrivel
