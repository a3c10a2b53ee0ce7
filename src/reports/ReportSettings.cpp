#include "reports/ReportSettings.h"

#include "core/Week.h"
#include "printing/PageSetup.h"

#include <algorithm>

namespace ombrivel {

int reportDayCount(const Options &options)
{
    const int days = options.gi_ReportNumDays;
    return days == 0 ? daysPerWeek : std::clamp(days, 1, mostReportDays);
}

double fittedColumnWidth(const Options &options, int besideDays)
{
    const double room = std::max(0, PageSetup::of(options).printable().width() - besideDays);
    return room / reportDayCount(options) / twipsPerInch;
}

FormatChoices reportTimeFormats(const Options &options)
{
    FormatChoices choices;
    for (const FormatChoices::Item &item : timeFormatChoices(options).items) {
        // Both 24-hour formats write the sample alike, so one of them is enough.
        if (item.stored == "H:MM")
            continue;
        if (item.stored == options.gs_ReportTimeFormat)
            choices.current = int(choices.items.size());
        choices.items.push_back(item);
    }
    return choices;
}

} // namespace ombrivel
