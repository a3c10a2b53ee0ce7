#include "payroll/Estimates.h"

#include "core/Context.h"
#include "platform/DateFormat.h"
#include "platform/TextOrder.h"

namespace ombrivel {

namespace {

enum class TitleMatch { Exact, IgnoringCase };

/// A line for each position. An entry of no known position counts nowhere, not even as a shift.
LaborLines laborByPosition(Context &context, const std::vector<Position> &positions, const Costing &costing,
                           TitleMatch match)
{
    const auto keyOf = [match](const QString &title) {
        return match == TitleMatch::Exact ? title : textKey(title.trimmed());
    };
    LaborLines lines;
    QHash<QString, std::size_t> places;
    for (const Position &position : positions) {
        if (const QString key = keyOf(position.title); !key.isEmpty() && !places.contains(key))
            places.insert(key, lines.size());
        lines.push_back({position.title});
    }
    forEachCostedEntry(context, readActiveEmployees(context.db), costing, [&](const CostedEntry &entry) {
        if (const auto place = places.constFind(keyOf(entry.position)); place != places.cend())
            lines[*place].labor += entry.labor;
    });
    return lines;
}

bool requireBaseRates(Context &context, const std::vector<Position> &positions)
{
    if (positions.empty()) {
        context.prompter.warn("You must have positions and baserates entered to use this feature.",
                              "Payroll Estimator");
    }
    return !positions.empty();
}

std::optional<LaborLines> PayrollByEmployee(Context &context, const EstimateRequest &request)
{
    return laborByEmployee(
        context, readActiveEmployees(context.db, request.personid),
        {request.days, Reversed::AddsNothing, RateRule::read(context.db, request.rates), request.shift});
}

std::optional<LaborLines> PayrollByEmployeeBase(Context &context, const EstimateRequest &request)
{
    const std::vector<Position> positions = readPositions(context.db);
    if (!requireBaseRates(context, positions))
        return std::nullopt;
    return laborByEmployee(context, readActiveEmployees(context.db, request.personid),
                           {request.days, Reversed::Subtracts, RateRule(positions), request.shift});
}

std::optional<LaborLines> PayrollByPosition(Context &context, const EstimateRequest &request)
{
    const std::vector<Position> positions = readPositions(context.db);
    if (positions.empty()) {
        context.prompter.inform(
            "There are no positions entered. The payrole cannot be estimated by position.");
        return std::nullopt;
    }
    return laborByPosition(
        context, positions,
        {request.days, Reversed::Subtracts, RateRule::read(context.db, request.rates), request.shift},
        TitleMatch::Exact);
}

std::optional<LaborLines> PayrollByPositionBase(Context &context, const EstimateRequest &request)
{
    const std::vector<Position> positions = readPositions(context.db);
    if (!requireBaseRates(context, positions))
        return std::nullopt;
    return laborByPosition(context, positions,
                           {request.days, Reversed::Subtracts, RateRule(positions), request.shift},
                           TitleMatch::IgnoringCase);
}

} // namespace

std::optional<LaborLines> estimatePayroll(Context &context, const EstimateRequest &request)
{
    if (!context.require(Right::Payroll) || !requireOrdered(context, request.days, gs_AppTitle))
        return std::nullopt;
    try {
        const bool base = request.rates == Rates::Base;
        if (request.grouping == EstimateRequest::Grouping::Employees)
            return base ? PayrollByEmployeeBase(context, request) : PayrollByEmployee(context, request);
        return base ? PayrollByPositionBase(context, request) : PayrollByPosition(context, request);
    } catch (const ReadFailure &) {
        context.prompter.warn("Unable to create the Payroll report.");
        return std::nullopt;
    }
}

QString estimateHeading(const Options &options, const EstimateRequest &request)
{
    const QString start = request.grouping == EstimateRequest::Grouping::Positions
                              ? "Payroll estimate listed by position"
                              : "Payroll estimate listed by employee";
    const QString first = formatDate(request.days.first, options.gs_ReportDateFormat);
    if (request.days.dayCount() == 1)
        return start + " for " + first;
    return start + " from " + first + "  to  " + formatDate(request.days.last, options.gs_ReportDateFormat);
}

} // namespace ombrivel
