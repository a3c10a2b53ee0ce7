#include "payroll/Overtime.h"

#include "core/Context.h"

#include <algorithm>

namespace ombrivel {

OvertimePay splitAtOvertime(const Options &options, qint64 minutes, Money hourlyRate)
{
    const qint64 threshold = qint64(std::max(options.gi_OvertimeThreshold, 0)) * minutesPerHour;
    const qint64 regular = std::min(minutes, threshold);
    return {Wages(regular, hourlyRate), Wages(minutes - regular, hourlyRate, options.gd_OvertimeFactor)};
}

std::optional<LaborLines> CalcOvertimePayroll(Context &context, DateRange week, qint64 personid)
{
    if (!context.require(Right::Payroll))
        return std::nullopt;
    try {
        const std::vector<Person> employees = readActiveEmployees(context.db, personid);
        LaborLines lines = laborByEmployee(context, employees, {week, Reversed::AddsNothing});
        for (std::size_t place = 0; place < lines.size(); ++place) {
            Labor &labor = lines[place].labor;
            labor.wages =
                splitAtOvertime(context.options, labor.minutes, employees[place].hourlyrate).total();
        }
        return lines;
    } catch (const ReadFailure &failure) {
        context.prompter.warn("Unable to create the Payroll report. [Payroll with overtime] error: "
                              + failure.description());
        return std::nullopt;
    }
}

void repairOvertimeFactor(Options &options)
{
    if (options.gd_OvertimeFactor == 0)
        options.gd_OvertimeFactor = 1;
}

void enterOvertimeFactor(Options &options, const QString &typed)
{
    const QString shown = formatNumber(Fraction::fromDouble(parseDecimal(typed).value_or(0)), u"0.00");
    options.gd_OvertimeFactor = parseDecimal(shown).value_or(0);
    repairOvertimeFactor(options);
}

} // namespace ombrivel
