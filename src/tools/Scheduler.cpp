#include "tools/Scheduler.h"

#include "core/Context.h"
#include "platform/TextOrder.h"

#include <algorithm>

namespace ombrivel {

namespace {

bool matches(const Wish &wish, const OpenEntry &entry)
{
    return entry.shift == wish.shift && entry.position == wish.position
           && weekdayNumber(entry.sday) == wish.weekday;
}

} // namespace

Scheduler::Scheduler(Context &context, DateRange days, Reach balanced, SweepProgress progress)
    : m_options(context.options)
    , m_schedule(SqlQuote(context.session.openScheduleName()))
    , m_balanced(balanced)
    , m_progress(std::move(progress))
    , m_rules(context, context.weekOf(days.first))
{
    SchedulerInput input = SchedulerInput::read(context, days);
    m_open = std::move(input.openEntries);
    m_wishes = std::move(input.wishes);

    const DateRange week = context.weekOf(days.first);
    for (const Person &person : input.activeStaff) {
        m_staff[person.personid] = {
            person, m_rules.bookings.minutesScheduled(person.personid, week, Reach::OpenSchedule),
            m_rules.bookings.minutesScheduled(person.personid, week, Reach::ByOption)};
    }
    for (const auto &[position, personids] : input.holders.asKeyValueRange()) {
        for (const qint64 personid : personids)
            m_candidates[position].push_back(&m_staff.at(personid));
    }
}

std::vector<Assignment> Scheduler::plan()
{
    if (m_options.gb_AutoDesiredShiftsFirst)
        FillDesiredShifts();
    repeat(&Scheduler::FillFewestHours, false);
    // Without double shifts this would only run the last, fruitless sweep again.
    if (m_options.gb_AutoAllowDblShifts)
        repeat(&Scheduler::FillFewestHours, true);
    repeat(&Scheduler::FillFirstFit, m_options.gb_AutoAllowDblShifts);
    return std::exchange(m_placed, {});
}

void Scheduler::repeat(Pass pass, bool allowDouble)
{
    // A placement changes who has the fewest hours, so a further sweep may fill what this one left open.
    qint64 before = 0;
    do {
        before = openCount();
        (this->*pass)(allowDouble);
    } while (openCount() < before);
}

void Scheduler::FillDesiredShifts()
{
    for (const Wish &wish : m_wishes) {
        Candidate &candidate = m_staff.at(wish.personid);
        const auto granted = std::ranges::find_if(m_open, [&](const OpenEntry &entry) {
            return matches(wish, entry) && passes(candidate, entry, Reach::ByOption)
                   && mayWorkThatDay(candidate, entry, m_options.gb_AutoAllowDblShifts);
        });
        if (granted != m_open.end()) {
            place(candidate, *granted);
            m_open.erase(granted);
        }
    }
}

void Scheduler::FillFewestHours(bool allowDouble)
{
    sweep([&](const OpenEntry &entry, const Candidates &candidates) -> Candidate * {
        Candidate *chosen = nullptr;
        for (Candidate *candidate : candidates) {
            const qint64 minutes = candidate->minutes(m_balanced);
            const bool better = minutes == 0 || !chosen || minutes < chosen->minutes(m_balanced);
            if (!better || !passes(*candidate, entry, m_balanced))
                continue;
            if (minutes == 0)
                return candidate;
            chosen = candidate;
        }
        // The runner-up is not tried: the entry waits for a later sweep.
        return chosen && mayWorkThatDay(*chosen, entry, allowDouble) ? chosen : nullptr;
    });
}

void Scheduler::FillFirstFit(bool allowDouble)
{
    sweep([&](const OpenEntry &entry, const Candidates &candidates) -> Candidate * {
        const auto first = std::ranges::find_if(candidates, [&](const Candidate *candidate) {
            return passes(*candidate, entry, Reach::OpenSchedule);
        });
        return first != candidates.end() && mayWorkThatDay(**first, entry, allowDouble) ? *first : nullptr;
    });
}

void Scheduler::sweep(const std::function<Candidate *(const OpenEntry &, const Candidates &)> &choose)
{
    std::vector<OpenEntry> left;
    qint64 index = 0;
    for (const OpenEntry &entry : m_open) {
        if (m_progress)
            m_progress(index++, openCount());
        if (Candidate *chosen = choose(entry, m_candidates[textKey(entry.position.value_or(""))]))
            place(*chosen, entry);
        else
            left.push_back(entry);
    }
    m_open = std::move(left);
}

bool Scheduler::passes(const Candidate &candidate, const OpenEntry &entry, Reach reach) const
{
    const qint64 minutes = candidate.minutes(reach);
    return UnderMaxLimit(m_options, candidate.person.hoursperweek, minutes)
           && WithinHoursLimit(m_options, minutes, entry.span.minutes())
           && m_rules.IsFreeToWork(candidate.person.personid, entry.sday, entry.span);
}

bool Scheduler::mayWorkThatDay(const Candidate &candidate, const OpenEntry &entry, bool allowDouble) const
{
    if (allowDouble)
        return true;
    // Up to half an hour does not count as a shift.
    const DateRange day = DateRange::oneDay(entry.sday);
    return roundHalfToEven(m_rules.bookings.GetHoursScheduled(candidate.person.personid, day)) == 0;
}

void Scheduler::place(Candidate &candidate, const OpenEntry &entry)
{
    m_rules.bookings.add({.schedid = entry.schedid,
                          .personid = candidate.person.personid,
                          .sday = entry.sday,
                          .strttime = entry.span.start,
                          .endtime = entry.span.end,
                          .sname = m_schedule});
    candidate.inOpenSchedule += entry.span.minutes();
    candidate.byOption += entry.span.minutes();
    m_placed.push_back({entry.schedid, candidate.person});
}

} // namespace ombrivel
