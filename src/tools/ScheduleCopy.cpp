#include "tools/ScheduleCopy.h"

#include "core/Calendar.h"
#include "core/Context.h"
#include "core/Entry.h"
#include "core/OpenSchedule.h"
#include "core/Person.h"
#include "platform/DateFormat.h"
#include "platform/TextOrder.h"
#include "schedule/Absences.h"
#include "schedulefiles/Undo.h"
#include "tools/CopyChecks.h"

#include <QSet>

namespace ombrivel {

namespace {

const QString resultTitle = QStringLiteral("Copy Schedule Records");

/// The user's answers about availability and leave, by the keys of the source's entries.
struct Review
{
    QSet<qint64> accepted;
    QSet<qint64> declined;
    bool cancelled = false; ///< The user stopped at a conflict; the entries before it are still copied.

    bool keeps(const Entry &entry) const
    {
        return cancelled ? accepted.contains(entry.schedid) : !declined.contains(entry.schedid);
    }
};

using End = KnownSchedule;

struct Ends
{
    End from;
    End to;
};

DateRange daysOf(const Context &context, CopyRequest::Mode mode, const CopySide &side)
{
    switch (mode) {
    case CopyRequest::Mode::Day:
        return DateRange::oneDay(side.date);
    case CopyRequest::Mode::Week:
        return context.weekOf(side.date);
    case CopyRequest::Mode::Range:
        break;
    }
    return side.selection;
}

/// So many days later, without its seconds.
WallTime moved(WallTime moment, qint64 days)
{
    const QTime clock = moment.time();
    return {moment.date().addDays(days), QTime(clock.hour(), clock.minute())};
}

std::vector<Entry> readCopies(Database &db, const QString &source, DateRange from, DateRange to,
                              const QString &target)
{
    const qint64 offset = from.first.daysTo(to.first);
    std::vector<Entry> entries = readDailyEntries(db, source, from, {});
    for (Entry &entry : entries) {
        entry.sday = entry.sday.addDays(offset);
        entry.strttime = moved(entry.strttime, offset);
        entry.endtime = moved(entry.endtime, offset);
        entry.sname = target;
    }
    return entries;
}

/// Yes also when there is nothing to ask.
Answer askToOverride(Context &context, const AvailableHours &hours, const BookedLeave &leave,
                     const Entry &copy)
{
    const auto ask = [&](const QString &objection, const QString &title) {
        return context.prompter.ask(FormatPersonName(context.options, copy.fname, copy.lname) + objection
                                        + formatDate(copy.sday, u"mm/dd/yyyy") + ", Override?",
                                    Buttons::YesNoCancel, Icon::Exclamation, title);
    };
    const auto clock = [](WallTime moment) { return formatDateTime(moment, u"hh:nn AMPM"); };

    Answer answer = Answer::Yes;
    if (!hours.IsAvailable(copy.personid, copy.sday, copy.strttime.time(), copy.endtime.time())) {
        answer = ask(" is not available from " + clock(copy.strttime) + " to " + clock(copy.endtime) + " on ",
                     "Availability Conflict");
    }
    if (answer == Answer::Yes && leave.isOnLeave(copy.personid, copy.sday))
        answer = ask(" is scheduled for leave on ", "Leave Conflict");
    return answer;
}

/// Whether the rows are the same, field by field.
bool sameRows(const std::vector<Entry> &rows, const std::vector<Entry> &others)
{
    return rows == others;
}

/// Asks about the entries as they are before the copy's transaction, which reads them again.
Review resolveConflicts(Context &context, const std::vector<Entry> &entries, DateRange to)
{
    Review review;
    if (!context.options.gb_CheckConflictsDuringCopy)
        return review;

    const AvailableHours hours(context.db, to);
    const BookedLeave leave(context.db, to);
    for (const Entry &entry : entries) {
        const Answer answer = askToOverride(context, hours, leave, entry);
        if (answer == Answer::Yes) {
            review.accepted.insert(entry.schedid);
        } else if (answer == Answer::No) {
            review.declined.insert(entry.schedid);
        } else {
            review.cancelled = true;
            break;
        }
    }
    return review;
}

enum class Outcome { Copied, NothingToCopy, Changed };

/// Reads the source again inside the transaction, under the names that both ends have now. When the user was
/// asked about rows that another computer has changed since, nothing is written, so that the questions can be
/// asked again of the rows that the copy would write.
Outcome replaceEntries(Context &context, const CopyRequest &request, const Ends &ends, DateRange from,
                       DateRange to, const std::vector<Entry> &asked, const Review &review)
{
    ScheduleWrite target(context, ends.to);
    ScheduleWrite source(context, ends.from); // Writes nothing, and joins the target's transaction.
    std::vector<Entry> entries = readCopies(context.db, source.sname(), from, to, target.sname());
    if (context.options.gb_CheckConflictsDuringCopy && !sameRows(entries, asked))
        return Outcome::Changed;
    source.commit();
    // An empty week or range does empty the destination.
    if (entries.empty() && request.mode == CopyRequest::Mode::Day) {
        ClearUndo(context);
        target.commit();
        context.session.gb_ScheduleChanged = true;
        return Outcome::NothingToCopy;
    }
    if (!isStorable(entries))
        return Outcome::Changed;
    std::erase_if(entries, [&](const Entry &entry) { return !review.keeps(entry); });

    SaveUndo(target, to, "Undo Copy Schedule", Snapshot::Move);
    for (const Entry &entry : entries)
        insertEntry(target, entry);
    target.commit();
    context.session.gb_ScheduleChanged = true;
    return Outcome::Copied;
}

/// The end as it is now; `ScheduleVanished`, after the message, when it is gone. The open one may have a new
/// name.
End endOf(Context &context, const CopySide &side)
{
    const bool isOpen = side.scheduleKey != 0
                            ? side.scheduleKey == context.session.openScheduleKey()
                            : sameText(SqlQuote(side.schedule), SqlQuote(context.session.openScheduleName()));
    if (isOpen && context.session.hasOpenSchedule())
        return {context.session.openScheduleKey(), lookUpOpenSchedule(context)};
    const qint64 id = side.scheduleKey != 0 ? side.scheduleKey : scheduleKeyNamed(context.db, side.schedule);
    const std::optional<KnownSchedule> found = id != 0 ? findSchedule(context.db, id) : std::nullopt;
    if (!found)
        reportVanishedSchedule(context, SqlQuote(side.schedule));
    return *found;
}

/// Both ends, once they have been found. A request that lacks a name is left to its objection.
Ends endsOf(Context &context, const CopyRequest &request)
{
    if (request.from.schedule.trimmed().isEmpty() || request.to.schedule.trimmed().isEmpty())
        return Ends{{0, request.from.schedule}, {0, request.to.schedule}};
    const End from = endOf(context, request.from);
    // Finding the first end may have followed a rename of the open schedule, whose old name the second
    // shares.
    if (request.from.scheduleKey == request.to.scheduleKey
        && sameText(SqlQuote(request.from.schedule), SqlQuote(request.to.schedule)))
        return Ends{from, from};
    return Ends{from, endOf(context, request.to)};
}

} // namespace

void copySchedule(Context &context, const CopyRequest &request, const std::function<void(DateRange)> &written)
{
    if (!context.require(Right::Schedule))
        return;
    Ends ends = endsOf(context, request);
    const DateRange from = daysOf(context, request.mode, request.from);
    const DateRange to = daysOf(context, request.mode, request.to);
    // The question names no day beyond the calendar. An empty date is left to its objection.
    const auto beyondCalendar = [](DateRange days) { return days.first.isValid() && !isStorable(days); };
    if (beyondCalendar(from) || beyondCalendar(to)) {
        tellOutsideCalendar(context.prompter);
        return;
    }
    if (!confirmCopy(context, request))
        return;

    Outcome outcome = Outcome::Changed;
    Review review;
    while (outcome == Outcome::Changed) {
        const std::vector<Entry> planned = readCopies(context.db, ends.from.name, from, to, ends.to.name);
        if (!requireStorable(context.prompter, planned))
            return;
        review = resolveConflicts(context, planned, to);
        outcome = replaceEntries(context, request, ends, from, to, planned, review);
        if (outcome == Outcome::Changed)
            ends = endsOf(context, request); // Under the names that they have now.
    }
    if (outcome == Outcome::NothingToCopy) {
        context.prompter.inform("There are no records to copy.", resultTitle);
        return;
    }
    if (written)
        written(to);
    if (!review.cancelled)
        context.prompter.inform("Copy completed", resultTitle);
}

} // namespace ombrivel
