#include "admin/ReportFormats.h"

#include "core/Options.h"
#include "core/Person.h"
#include "platform/DateFormat.h"

#include <algorithm>

namespace ombrivel {

namespace {

using Item = FormatChoices::Item;

int indexOf(const FormatChoices &choices, QString Item::*text, const QString &wanted)
{
    const auto found = std::ranges::find(choices.items, wanted, text);
    return found == choices.items.end() ? -1 : int(found - choices.items.begin());
}

} // namespace

FormatChoices dateFormatChoices(const Options &options, QDate today)
{
    FormatChoices choices;
    const auto offer = [&](const QString &pattern, const QString &suffix = {}) {
        choices.items.push_back({formatDate(today, pattern) + suffix, pattern});
    };
    offer("short date", "  <Short Date>");
    offer("long date", "  <Long Date>");
    for (const char *pattern : {"MMMM dd, yyyy", "MM/dd/yyyy", "ddd mmm dd, yyyy", "dddd MMM dd, yyyy",
                                "dddd MMMM dd, yyyy", "ddd MMM dd, yyyy", "dd/mm/yyyy", "dd/mm/yy",
                                "dd-mm-yy", "dd-mmm-yyyy", "dd MMMM yyyy", "mm/dd/yy ddd"})
        offer(pattern);

    choices.current = std::max(0, indexOf(choices, &Item::stored, options.gs_ReportDateFormat));
    return choices;
}

FormatChoices timeFormatChoices(const Options &options)
{
    const QTime sample(17, 30);
    FormatChoices choices;
    for (const QString pattern : {"HH:MMAM/PM", "HH:MMam/pm", "HH:MMA/P", "HH:MMa/p", "H:MMAM/PM",
                                  "H:MMam/pm", "H:MMA/P", "H:MMa/p", "H:MM", "HH:MM"})
        choices.items.push_back({formatTime(sample, pattern), pattern});

    choices.current = indexOf(choices, &Item::stored, options.gs_ReportTimeFormat);
    if (choices.current < 0)
        choices.current = indexOf(choices, &Item::sample, formatTime(sample, options.gs_ReportTimeFormat));
    return choices;
}

FormatChoices nameFormatChoices(const Options &options)
{
    using enum NameFormat;
    FormatChoices choices;
    for (const NameFormat format : {LastCommaInitial, InitialDotLast, FirstLast, LastCommaFirst, LastOnly})
        choices.items.push_back({nameFormatSample(format), nameFormatSample(format)});

    choices.current = indexOf(choices, &Item::stored, options.gs_ReportNameFormat);
    return choices;
}

} // namespace ombrivel
