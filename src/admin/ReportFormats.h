#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace ombrivel {

struct Options;

/// The items of a drop-down list of report formats.
struct FormatChoices
{
    struct Item
    {
        QString sample; ///< What the list shows.
        QString stored; ///< What the option holds.
    };

    std::vector<Item> items;
    int current = -1; ///< The item that stands for the option's value; -1 when none does.
};

/// For `gs_ReportDateFormat`, shown by today's date. An unknown pattern selects the first item.
FormatChoices dateFormatChoices(const Options &options, QDate today);

/// For `gs_ReportTimeFormat`. An unknown pattern selects the first item that writes the sample time alike.
FormatChoices timeFormatChoices(const Options &options);

/// For `gs_ReportNameFormat`.
FormatChoices nameFormatChoices(const Options &options);

} // namespace ombrivel
