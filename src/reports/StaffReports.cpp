#include "reports/StaffReports.h"

#include "core/Context.h"
#include "core/Person.h"
#include "platform/DateFormat.h"
#include "printing/ReportPages.h"

#include <QStringList>

namespace ombrivel {

namespace {

constexpr Twips rowPadding = 100;

/// What may be printed of an employee, as text.
struct Details
{
    QString name;
    QString empid;
    QString position;
    QString hired;
    QString address;
    QString phone;
    QString cellphone;
    QString pager;
    QString email;
    QString note;
    QString hourlyRate;
    QString hoursPerWeek;
    QString skillLevel;
};

QString joined(QStringList parts, const QString &separator = "\n")
{
    parts.removeAll(QString());
    return parts.join(separator);
}

QString captioned(const QString &caption, const QString &value)
{
    return value.isEmpty() ? QString() : caption + ": " + value;
}

std::vector<Details> readDetails(Context &context)
{
    return context.db.OpenRecordsetSql(
        "SELECT fname, lname, empid, primpos, doh, addr, addr2, city, state, zip, phone, cellphone, pager, "
        "email, lnote, hourlyrate, hoursperweek, skilllevel FROM person WHERE active <> 0 "
        "ORDER BY lname, fname, personid",
        {}, [&options = context.options](const SqlRow &row) {
            const auto text = [&](int column) { return row.NullToEmpty(column); };
            return Details{.name = FormatPersonName(options, text(0), text(1)),
                           .empid = text(2),
                           .position = text(3),
                           .hired = formatDate(row.date(4), options.gs_ReportDateFormat),
                           .address = joined(
                               {text(5), text(6), joined({text(7), joined({text(8), text(9)}, " ")}, ", ")}),
                           .phone = text(10),
                           .cellphone = text(11),
                           .pager = text(12),
                           .email = text(13),
                           .note = text(14),
                           .hourlyRate = row.isNull(15) ? QString() : formatCurrency(row.money(15).exact()),
                           .hoursPerWeek = row.isNull(16) ? QString() : formatDecimal(row.real(16)),
                           .skillLevel = text(17)};
        });
}

/// The columns' widths count as their shares of the page.
Table pageWideTable(const Options &options, const ReportFont &font, std::vector<Column> columns)
{
    int shares = 0;
    for (const Column &column : columns)
        shares += column.width;
    const Twips available = PageSetup::of(options).printable().width();
    for (Column &column : columns) {
        column.width = available * column.width / shares;
        column.headingAlign = Align::Centre;
    }
    return {.columns = std::move(columns), .font = font, .padding = rowPadding};
}

} // namespace

Document phoneList(Context &context, const ReportFont &font)
{
    Table table =
        pageWideTable(context.options, font, {{"Name", 3}, {"Phone", 2}, {"Cell Phone", 2}, {"Pager", 2}});
    for (const Details &employee : readDetails(context))
        table.addRow({employee.name, employee.phone, employee.cellphone, employee.pager});
    return tableReport(context, "Employee Phone List", std::move(table));
}

std::optional<Document> employeeReport(Context &context, const ReportFont &font)
{
    if (!context.require(Right::EmployeeView))
        return std::nullopt;
    const bool showsPay = context.rights.allows(Right::Payroll);

    std::vector<Column> columns{
        {"Name", 13}, {"Employment", 17}, {"Address", 17}, {"Contact", 22}, {"Note", 15}};
    if (showsPay)
        columns.push_back({"Pay", 16});
    Table table = pageWideTable(context.options, font, std::move(columns));

    for (const Details &employee : readDetails(context)) {
        Row &row = table.addRow(
            {employee.name,
             joined({employee.position, captioned("Emp. ID", employee.empid),
                     captioned("Hired", employee.hired)}),
             employee.address,
             joined({captioned("Phone", employee.phone), captioned("Cell Phone", employee.cellphone),
                     captioned("Pager", employee.pager), employee.email}),
             employee.note});
        row.cells.front().font = emboldened(font);
        if (showsPay) {
            row.cells.push_back({joined({captioned("Hourly Rate", employee.hourlyRate),
                                         captioned("Hours per Week", employee.hoursPerWeek),
                                         captioned("Skill Level", employee.skillLevel)})});
        }
    }
    return tableReport(context, "Employee Report", std::move(table));
}

} // namespace ombrivel
