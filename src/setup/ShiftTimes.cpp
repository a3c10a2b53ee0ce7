#include "setup/ShiftTimes.h"

#include "core/Prompter.h"
#include "platform/WallTime.h"

namespace ombrivel {

namespace {

constexpr int hoursPerDay = 24;
constexpr int longestUnquestionedHours = 12;

} // namespace

QString shiftLengthText(QTime start, QTime end)
{
    if (!start.isValid() || !end.isValid())
        return {};
    const QDate anyDay(2006, 1, 1);
    const qint64 minutes = TimeSpan::onDay(anyDay, start, end).minutes();
    return QString("%1h %2m").arg(minutes / minutesPerHour).arg(minutes % minutesPerHour, 2, 10, QChar('0'));
}

bool confirmShiftTimes(Prompter &prompter, QTime start, QTime end)
{
    if (start == end) {
        return prompter.confirm(
            "The start time is equal to the end time, this shift is 0 hours long, is this correct?",
            Icon::Exclamation, "Edit Schedule Entry");
    }
    const bool overnight = end < start;
    if (overnight
        && !prompter.confirm("The start time is greater than the endtime. Is the end time the next day?",
                             Icon::Information))
        return false;

    const QTime midnight(0, 0);
    const int hourMarks = end.hour() - start.hour() + (overnight ? hoursPerDay : 0);
    if ((start != midnight && end != midnight) || hourMarks <= longestUnquestionedHours)
        return true;
    return prompter.confirm("12:00 AM is 12 midnight not 12 noon. This shift is " + QString::number(hourMarks)
                                + " hours long, is this correct?",
                            Icon::Exclamation, "Add New Shift");
}

} // namespace ombrivel
