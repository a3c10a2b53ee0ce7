#include "core/Calendar.h"

#include "core/Prompter.h"

#include <QLocale>

#include <algorithm>

namespace ombrivel {

namespace {

bool isStorable(WallTime moment)
{
    return !moment.isValid() || hasStoredForm(moment.date());
}

} // namespace

DateRange storableDays()
{
    return {firstStoredDay(), lastStoredDay()};
}

bool isStorable(DateRange days)
{
    return days.dayCount() < 1 || (hasStoredForm(days.first) && hasStoredForm(days.last));
}

bool isStorable(const Entry &entry)
{
    return (!entry.sday.isValid() || hasStoredForm(entry.sday)) && isStorable(entry.strttime)
           && isStorable(entry.endtime);
}

bool isStorable(std::span<const Entry> entries)
{
    return std::ranges::all_of(entries, [](const Entry &entry) { return isStorable(entry); });
}

void tellOutsideCalendar(Prompter &prompter)
{
    const auto shown = [](QDate day) { return QLocale::c().toString(day, u"MMMM d, yyyy"); };
    prompter.warn("Ombrivel keeps days from " + shown(firstStoredDay()) + " to " + shown(lastStoredDay())
                  + " only, and this would need a day outside them. Nothing was changed.");
}

bool requireStorable(Prompter &prompter, DateRange days)
{
    if (!isStorable(days))
        tellOutsideCalendar(prompter);
    return isStorable(days);
}

bool requireStorable(Prompter &prompter, std::span<const Entry> entries)
{
    if (!isStorable(entries))
        tellOutsideCalendar(prompter);
    return isStorable(entries);
}

} // namespace ombrivel
