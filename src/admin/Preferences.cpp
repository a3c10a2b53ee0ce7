#include "admin/Preferences.h"

#include "core/Context.h"
#include "core/OptionTable.h"
#include "schedulefiles/DefaultSchedule.h"

namespace ombrivel {

namespace {

const QString messageTitle = QStringLiteral("Preferences");
constexpr int largestNumber = 32'767;

/// Nothing, after the message, unless the text is a whole number from `least` on.
std::optional<int> requireNumber(Prompter &prompter, const QString &text, int least, const QString &refusal)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber && number >= least && number <= largestNumber)
        return number;
    prompter.show({refusal, messageTitle});
    return std::nullopt;
}

bool changesCycle(const Options &before, const Options &after)
{
    return before.gs_WeekStartDay != after.gs_WeekStartDay
           || before.gi_defaultschedlength != after.gi_defaultschedlength;
}

void writeRows(Database &db, const Options &before, const Options &after)
{
    if (after.gs_WeekStartDay != before.gs_WeekStartDay)
        SetOption(db, "firstdayofweek", after.gs_WeekStartDay);
    if (after.gi_defaultschedlength != before.gi_defaultschedlength)
        SetOption(db, "gi_defaultschedlength", QString::number(after.gi_defaultschedlength));
    if (after.gi_OvertimeThreshold != before.gi_OvertimeThreshold)
        SetOption(db, "gi_OvertimeThreshold", QString::number(after.gi_OvertimeThreshold));
    SetOption(db, "gb_alertforovertime", yesNoText(after.gb_AlertForOvertime));
    SetOption(db, "reportunassigned", after.gb_ReportUnassigned ? "Yes" : "No");
    SetOption(db, "dailyflexgridshowposition", after.gb_DailyUseQuickBarPosition ? "Yes" : "No");
    SetOption(db, "reportdateformat", after.gs_ReportDateFormat);
}

} // namespace

QStringList weekStartChoices()
{
    // Qt numbers Monday 1 and Sunday 7; the tables begin with Sunday.
    const int first = userLocale().firstDayOfWeek();
    QStringList names;
    for (int day = first; day < first + daysPerWeek; ++day)
        names += weekdayName(day % daysPerWeek + 1);
    return names;
}

int weekStartChoiceOf(const QString &stored)
{
    const std::optional<int> weekday = weekdayNamed(stored);
    return weekday ? int(weekStartChoices().indexOf(weekdayName(*weekday))) : -1;
}

bool savePreferences(Context &context, const EditedPreferences &edited)
{
    Prompter &prompter = context.prompter;
    if (!context.require(Right::Schedule))
        return false;
    const std::optional<int> threshold =
        requireNumber(prompter, edited.overtimeThreshold, 0, "Overtime threshold value is not valid");
    if (!threshold)
        return false;
    const std::optional<int> length =
        requireNumber(prompter, edited.defaultScheduleLength, 1, "Default schedule length is not valid");
    if (!length)
        return false;

    Options wanted = edited.options;
    wanted.gi_OvertimeThreshold = *threshold;
    wanted.gi_defaultschedlength = *length;

    const bool dropsDefault = changesCycle(context.options, wanted) && hasDefaultSchedule(context.db);
    if (dropsDefault
        && !prompter.confirm(
            "If the first day of the week, or the length of the default schedule is changed. "
            "The current default schedule must be deleted. Continue?",
            Icon::None, messageTitle))
        return false;

    Transaction transaction(context.db);
    if (dropsDefault)
        deleteDefaultSchedule(context.db);
    writeRows(context.db, context.options, wanted);
    transaction.commit();
    context.options = wanted;
    return true;
}

} // namespace ombrivel
