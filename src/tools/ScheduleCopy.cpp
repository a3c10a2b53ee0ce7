#include "tools/ScheduleCopy.h"

#include "core/Calendar.h"
#include "core/Context.h"
#include "core/Entry.h"
#include "core/Person.h"
#include "platform/DateFormat.h"
#include "schedule/Absences.h"
#include "schedulefiles/Undo.h"
#include "tools/CopyChecks.h"

namespace ombrivel {

namespace {

const QString resultTitle = QStringLiteral("Copy Schedule Records");

/// The entries that are to be written.
struct Copies
{
    std::vector<Entry> entries;
    bool cancelled = false; ///< The user stopped at a conflict; the entries before it are still copied.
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

std::vector<Entry> readCopies(Database &db, const CopyRequest &request, DateRange from, DateRange to)
{
    const qint64 offset = from.first.daysTo(to.first);
    std::vector<Entry> entries = readDailyEntries(db, request.from.schedule, from, {});
    for (Entry &entry : entries) {
        entry.sday = entry.sday.addDays(offset);
        entry.strttime = moved(entry.strttime, offset);
        entry.endtime = moved(entry.endtime, offset);
        entry.sname = request.to.schedule;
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

Copies resolveConflicts(Context &context, std::vector<Entry> entries, DateRange to)
{
    if (!context.options.gb_CheckConflictsDuringCopy)
        return {std::move(entries)};

    const AvailableHours hours(context.db, to);
    const BookedLeave leave(context.db, to);
    Copies copies;
    for (Entry &entry : entries) {
        const Answer answer = askToOverride(context, hours, leave, entry);
        if (answer == Answer::Yes) {
            copies.entries.push_back(std::move(entry));
        } else if (answer != Answer::No) {
            copies.cancelled = true;
            break;
        }
    }
    return copies;
}

void replaceEntries(Context &context, const QString &sname, DateRange days, const std::vector<Entry> &entries)
{
    Transaction transaction(context.db);
    SaveUndo(context, days, "Undo Copy Schedule", Snapshot::Move, sname);
    for (const Entry &entry : entries)
        insertEntry(context.db, entry);
    transaction.commit();
    context.session.gb_ScheduleChanged = true;
}

} // namespace

void copySchedule(Context &context, const CopyRequest &request, const std::function<void(DateRange)> &written)
{
    if (!context.require(Right::Schedule) || !confirmCopy(context, request))
        return;
    const DateRange from = daysOf(context, request.mode, request.from);
    const DateRange to = daysOf(context, request.mode, request.to);
    if (!requireStorable(context.prompter, to))
        return;

    std::vector<Entry> entries = readCopies(context.db, request, from, to);
    if (!requireStorable(context.prompter, entries))
        return;
    // An empty week or range does empty the destination.
    if (entries.empty() && request.mode == CopyRequest::Mode::Day) {
        ClearUndo(context);
        context.session.gb_ScheduleChanged = true;
        context.prompter.inform("There are no records to copy.", resultTitle);
        return;
    }

    const Copies copies = resolveConflicts(context, std::move(entries), to);
    replaceEntries(context, request.to.schedule, to, copies.entries);
    if (written)
        written(to);
    if (!copies.cancelled)
        context.prompter.inform("Copy completed", resultTitle);
}

} // namespace ombrivel
