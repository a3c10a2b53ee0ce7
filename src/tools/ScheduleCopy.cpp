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

/// One end of the copy by its key, which a rename on another computer leaves as it is, and its name.
struct End
{
    qint64 id = 0;
    QString name;
};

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

enum class Outcome { Copied, NothingToCopy };

/// Reads the source inside the transaction, under the names that both ends have now, so that it copies what
/// is there when it writes.
Outcome replaceEntries(Context &context, const CopyRequest &request, Ends ends, DateRange from, DateRange to,
                       const Review &review)
{
    Transaction transaction(context.db);
    const QString source = lookUpScheduleName(context, ends.from.id, ends.from.name);
    const QString target = lookUpScheduleName(context, ends.to.id, ends.to.name);
    std::vector<Entry> entries = readCopies(context.db, source, from, to, target);
    // An empty week or range does empty the destination.
    if (entries.empty() && request.mode == CopyRequest::Mode::Day) {
        ClearUndo(context);
        transaction.commit();
        context.session.gb_ScheduleChanged = true;
        return Outcome::NothingToCopy;
    }
    std::erase_if(entries, [&](const Entry &entry) { return !review.keeps(entry); });

    SaveUndo(context, to, "Undo Copy Schedule", Snapshot::Move, target);
    for (const Entry &entry : entries)
        insertEntry(context.db, entry);
    transaction.commit();
    context.session.gb_ScheduleChanged = true;
    return Outcome::Copied;
}

/// Nothing, after the message, when the schedule is gone. The open one may have a new name.
std::optional<End> endNamed(Context &context, const QString &name)
{
    const qint64 id = lookUpScheduleKey(context, name);
    if (id == 0)
        return std::nullopt;
    return End{id, id == context.session.openScheduleKey() ? context.session.gs_CurrentSchedule : name};
}

/// Both ends, once their names have been checked; nothing, after the message, when one is gone. A request
/// that lacks a name is left to its objection.
std::optional<Ends> endsOf(Context &context, const CopyRequest &request)
{
    if (request.from.schedule.trimmed().isEmpty() || request.to.schedule.trimmed().isEmpty())
        return Ends{{0, request.from.schedule}, {0, request.to.schedule}};
    const std::optional<End> from = endNamed(context, request.from.schedule);
    // Finding the first end may have followed a rename of the open schedule, whose old name the second
    // shares.
    if (from && sameText(SqlQuote(request.from.schedule), SqlQuote(request.to.schedule)))
        return Ends{*from, *from};
    const std::optional<End> to = from ? endNamed(context, request.to.schedule) : std::nullopt;
    return to ? std::optional(Ends{*from, *to}) : std::nullopt;
}

} // namespace

void copySchedule(Context &context, const CopyRequest &request, const std::function<void(DateRange)> &written)
{
    if (!context.require(Right::Schedule))
        return;
    const std::optional<Ends> ends = endsOf(context, request);
    if (!ends)
        return;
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

    const std::vector<Entry> planned = readCopies(context.db, ends->from.name, from, to, ends->to.name);
    if (!requireStorable(context.prompter, planned))
        return;
    const Review review = resolveConflicts(context, planned, to);
    if (replaceEntries(context, request, *ends, from, to, review) == Outcome::NothingToCopy) {
        context.prompter.inform("There are no records to copy.", resultTitle);
        return;
    }
    if (written)
        written(to);
    if (!review.cancelled)
        context.prompter.inform("Copy completed", resultTitle);
}

} // namespace ombrivel
