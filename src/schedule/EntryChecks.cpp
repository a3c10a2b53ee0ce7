#include "schedule/EntryChecks.h"

#include "core/Context.h"
#include "platform/DateFormat.h"

namespace ombrivel {

namespace {

constexpr int longestUsualShiftHours = 12;

QString dateAndTime(WallTime moment)
{
    return formatDate(moment.date()) + ' ' + formatTime(moment.time(), u"h:nn:ss AMPM");
}

QString alertHours(qint64 hours)
{
    return formatNumber({hours}, u"00.00");
}

} // namespace

EntryChecks::EntryChecks(Context &context, Person person, QDate day, TimeSpan span)
    : m_context(context)
    , m_person(std::move(person))
    , m_day(day)
    , m_span(span)
    , m_rules(context, context.weekOf(day), m_person.personid)
{}

bool EntryChecks::CheckAddConflict() const
{
    return collides(m_rules.bookings);
}

bool EntryChecks::OverlapsOtherEntry(qint64 schedid) const
{
    return overlapsOtherEntry(m_rules.bookings, schedid);
}

bool EntryChecks::collidesNow() const
{
    return collides(bookingsNow());
}

bool EntryChecks::overlapsOtherEntryNow(qint64 schedid) const
{
    return overlapsOtherEntry(bookingsNow(), schedid);
}

bool EntryChecks::collides(const Bookings &bookings) const
{
    const QString name = FormatPersonName(m_context.options, m_person.fname, m_person.lname);
    const auto neighbour = [this](int offset) {
        return formatDate(m_day.addDays(offset), m_context.options.gs_ReportDateFormat) + '.';
    };

    switch (bookings.collision(m_person.personid, m_day, m_span)) {
    case Collision::None:
        return false;
    case Collision::SameDay:
        tell(name + " is aleady scheduled for that time.", "Add schedule entry");
        break;
    case Collision::PreviousDay:
        tell(name + " is scheduled for a conflicting time on " + neighbour(-1), "Daily Schedule");
        break;
    case Collision::CoversNextDayEntry:
        tell(name + " is scheduled for a conflicting time on " + neighbour(1), "Daily Schedule");
        break;
    case Collision::EndsInNextDayEntry:
        tell(name + " is aleady scheduled for a conflicting time on " + neighbour(1), "Add schedule entry");
        break;
    }
    return true;
}

bool EntryChecks::overlapsOtherEntry(const Bookings &bookings, qint64 schedid) const
{
    const bool overlaps = bookings.HasConflictExcept(schedid, m_person.personid, m_day, m_span);
    if (overlaps)
        tell(fullName() + " is already scheduled for that time.");
    return overlaps;
}

void EntryChecks::tell(const QString &text, const QString &title) const
{
    Prompter &prompter = m_context.prompter;
    m_context.db.afterTransaction([&prompter, text, title] { prompter.warn(text, title); });
}

Bookings EntryChecks::bookingsNow() const
{
    return Bookings(m_context, DateRange::oneDay(m_day), m_person.personid);
}

bool EntryChecks::confirmShiftLength() const
{
    if (!m_context.options.gb_AlertShiftOver12Hours || entryHours() <= longestUsualShiftHours)
        return true;
    return m_context.prompter.confirm("This schedule entry is " + QString::number(entryHours())
                                          + " hrs long, starting " + dateAndTime(m_span.start)
                                          + " and ending " + dateAndTime(m_span.end) + ". Is this correct?",
                                      Icon::Information);
}

bool EntryChecks::confirmDoubleShift(const QString &title) const
{
    const qint64 hours =
        roundHalfToEven(m_rules.bookings.GetHoursScheduled(m_person.personid, DateRange::oneDay(m_day)));
    if (!m_context.options.gb_AlertDoubleShifts || hours <= 0)
        return true;
    return m_context.prompter.confirm("Employee is already scheduled for " + alertHours(hours)
                                          + " hours today. Continue?",
                                      Icon::Exclamation, title);
}

bool EntryChecks::confirmWeekInOvertime(const QString &title) const
{
    const qint64 hours = weekHours();
    if (!m_context.options.gb_AlertForOvertime || hours <= m_context.options.gi_OvertimeThreshold)
        return true;
    return m_context.prompter.confirm("Employee is already scheduled for " + alertHours(hours)
                                          + " hours this week. Continue?",
                                      Icon::Exclamation, title);
}

bool EntryChecks::confirmReachingOvertime(const QString &title) const
{
    const qint64 hours = weekHours();
    const int threshold = m_context.options.gi_OvertimeThreshold;
    if (!m_context.options.gb_AlertForOvertime || hours > threshold || hours + entryHours() <= threshold)
        return true;
    return m_context.prompter.confirm("Employee already scheduled for " + alertHours(hours)
                                          + " hours this week. Continue?",
                                      Icon::Exclamation, title);
}

bool EntryChecks::confirmAvailability(Icon icon) const
{
    return m_rules.availability.IsAvailable(m_person.personid, m_day, m_span.start.time(), m_span.end.time())
           || m_context.prompter.confirm(fullName() + " is not available for that time. Override?", icon);
}

bool EntryChecks::confirmLeave(Icon icon) const
{
    return !m_rules.leave.isOnLeave(m_person.personid, m_day)
           || m_context.prompter.confirm(fullName() + " is scheduled for leave that day. Override?", icon);
}

QString EntryChecks::fullName() const
{
    return m_person.fname + ' ' + m_person.lname;
}

qint64 EntryChecks::entryHours() const
{
    return roundHalfToEven(hoursOf(m_span.minutes()));
}

qint64 EntryChecks::weekHours() const
{
    return roundHalfToEven(m_rules.bookings.GetWeekHours(m_person.personid, m_day));
}

} // namespace ombrivel
