#include "payroll/DailySales.h"

#include "core/Calendar.h"
#include "core/Context.h"
#include "core/OpenSchedule.h"

namespace ombrivel {

QMap<QDate, std::optional<Money>> readDailySales(Context &context, DateRange days)
{
    QMap<QDate, std::optional<Money>> sales;
    context.db.forEachRow(
        "SELECT sday, CASE WHEN typeof(dailysales) IN ('integer', 'real') THEN dailysales END "
        "FROM daynote WHERE sname = ? AND sday BETWEEN ? AND ? ORDER BY sday, rowid",
        {context.session.openScheduleName(), days.first, days.last}, [&](const SqlRow &row) {
            if (!sales.contains(row.date(0)))
                sales.insert(row.date(0), row.optional(1, &SqlRow::money));
        });
    return sales;
}

WeekSales readWeekSales(Context &context, QDate day)
{
    const DateRange week = context.weekOf(day);
    const QMap<QDate, std::optional<Money>> stored = readDailySales(context, week);
    WeekSales sales;
    for (int index = 0; index < daysPerWeek; ++index) {
        if (const auto found = stored.find(week.first.addDays(index)); found != stored.end())
            sales[index] = found->value_or(Money());
    }
    return sales;
}

bool storeWeekSales(Context &context, QDate day, const WeekSales &sales)
{
    if (!context.require(Right::Payroll) || !requireStorable(context.prompter, context.weekOf(day)))
        return false;
    const QDate first = context.weekOf(day).first;

    ScheduleWrite write(context);
    for (int index = 0; index < daysPerWeek; ++index) {
        const SqlValues values{sales[index], first.addDays(index)};
        if (write.update("UPDATE daynote SET dailysales = ? WHERE sday = ? AND sname = :sname", values) == 0)
            write.insert("INSERT INTO daynote (dailysales, sday, sname) VALUES (?, ?, :sname)", values);
    }
    write.commit();
    return true;
}

} // namespace ombrivel
