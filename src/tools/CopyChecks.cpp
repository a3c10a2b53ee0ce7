#include "tools/CopyChecks.h"

#include "core/Context.h"
#include "platform/DateFormat.h"
#include "platform/TextOrder.h"
#include "tools/ScheduleCopy.h"

namespace ombrivel {

namespace {

const QString copyTitle = QStringLiteral("Copy Schedule");

using Objection = std::optional<Message>;

bool withinOneSchedule(const CopyRequest &request)
{
    return sameText(request.from.schedule.trimmed(), request.to.schedule.trimmed());
}

Objection objectionToDay(const CopyRequest &request)
{
    if (!request.from.date.isValid())
        return Message{"The source date is not valid."};
    if (!request.to.date.isValid())
        return Message{"The destination date is not valid."};
    if (request.from.date == request.to.date && withinOneSchedule(request))
        return Message{"The source date cannot equal the destination date."};
    return std::nullopt;
}

Objection objectionToWeek(const Context &context, const CopyRequest &request)
{
    if (!request.from.date.isValid())
        return Message{"The source date is not valid."};
    if (!request.to.date.isValid())
        return Message{"The destinationweek is not valid."};
    if (context.weekOf(request.from.date) == context.weekOf(request.to.date) && withinOneSchedule(request)) {
        return Message{"The week selected on the left must be different than the week selected on the right.",
                       copyTitle};
    }
    return std::nullopt;
}

Objection objectionToRange(const CopyRequest &request)
{
    const DateRange from = request.from.selection;
    const DateRange to = request.to.selection;
    if (request.from.schedule == request.to.schedule && (to.contains(from.first) || to.contains(from.last))) {
        return Message{"The dates selected on the left cannot overlap the dates selected on the right.",
                       copyTitle};
    }
    if (from.dayCount() != to.dayCount()) {
        return Message{
            "The number of days selected on the left must be equal to the number selected on the right.",
            copyTitle};
    }
    if (from.first == to.first && withinOneSchedule(request)) {
        return Message{"The date range selected on the left must be different than the date range selected "
                       "on the right.",
                       copyTitle};
    }
    return std::nullopt;
}

Objection objectionTo(const Context &context, const CopyRequest &request)
{
    if (request.from.schedule.trimmed().isEmpty())
        return Message{"Please select a schedule name to Copy from.", gs_AppTitle, Icon::Information};
    if (request.to.schedule.trimmed().isEmpty())
        return Message{"Copy to schedule cannot be blank.", gs_AppTitle, Icon::Information};
    if (request.mode == CopyRequest::Mode::Day)
        return objectionToDay(request);
    return request.mode == CopyRequest::Mode::Week ? objectionToWeek(context, request)
                                                   : objectionToRange(request);
}

QString question(const Options &options, const CopyRequest &request)
{
    const auto shown = [&](QDate day) { return formatDate(day, options.gs_ReportDateFormat); };
    if (request.mode == CopyRequest::Mode::Day)
        return "Copy schedule from " + shown(request.from.date) + " to " + shown(request.to.date) + " ?";
    if (request.mode == CopyRequest::Mode::Week) {
        return "Copy schedule from the week of " + shown(request.from.date) + " to the week of "
               + shown(request.to.date) + " ?";
    }

    const DateRange from = request.from.selection;
    const DateRange to = request.to.selection;
    if (to.dayCount() == 1)
        return "Copy 1 day of the schedule from " + shown(from.first) + " to " + shown(to.first) + '?';
    return "Copy " + QString::number(to.dayCount()) + " days starting at " + shown(from.first) + " to "
           + shown(to.first) + " through " + shown(to.last) + " ?";
}

} // namespace

bool confirmCopy(Context &context, const CopyRequest &request)
{
    if (const Objection objection = objectionTo(context, request)) {
        context.prompter.show(*objection);
        return false;
    }
    return context.prompter.ask(question(context.options, request), Buttons::OkCancel, Icon::None, copyTitle)
           == Answer::Ok;
}

} // namespace ombrivel
