#include "support/Documents.h"

#include "printing/CalendarPage.h"
#include "printing/DailyPrintout.h"
#include "support/DataTest.h"

namespace ombrivel {

namespace {

using DocumentsTest = DataTest;

const QString dailyHeadings = "Name|Position|Shift|Start Time|End Time|Section|Note";

const Table &firstTable(const Document &document)
{
    return std::get<Table>(document.chapters.at(0).blocks.at(0));
}

QList<Twips> widthsOf(const Table &table)
{
    QList<Twips> widths;
    for (const Column &column : table.columns)
        widths.append(column.width);
    return widths;
}

} // namespace

TEST_F(DocumentsTest, TheDailyPrintoutHoldsTheOpenSchedulesDayInTheDailyOrder)
{
    EXPECT_THAT(tableRows(PrintDailySchedule(context)), ElementsAre(dailyHeadings));

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
    addEntry(ann, march(9), "09:00", "17:00", {.position = "Host"});
    addEntry(unassignedId, march(9), "10:00", "12:30", {.position = "Cook"});
    addEntry(ann, march(9), "06:00", "07:00", {.sname = "Other"});
    addEntry(ann, march(11), "08:00", "09:00");
    options.gs_DailySort = "starttime";

    const Document day = PrintDailySchedule(context);
    EXPECT_THAT(tableRows(day), ElementsAre(dailyHeadings, "Lee, Ann|Host||9:00am|5:00pm||",
                                            "**Unassigned**|Cook||10:00am|12:30pm||"));
    const Table &table = firstTable(day);
    EXPECT_EQ(table.resolvedRow(0).cells[1].shade, Shade());
    EXPECT_EQ(table.resolvedRow(1).cells[1].shade, stripeShade);
    EXPECT_EQ(table.resolvedRow(1).cells[0].shade, StoredColor::fromRgb(255, 255, 192));

    const Document days = dailyPrintout(context, {march(8), march(14)}, {});
    ASSERT_EQ(days.chapters.size(), 2);
    EXPECT_EQ(days.chapters[1].title, "Main - Daily Schedule  3/11/2026");
}

TEST_F(DocumentsTest, TheDailyColumnsDependOnThePaper)
{
    EXPECT_THAT(widthsOf(firstTable(PrintDailySchedule(context))),
                ElementsAre(1670, 1357, 1148, 1148, 1148, 1148, 2818));
    options.gs_PaperSize = a4PaperCode;
    EXPECT_THAT(widthsOf(firstTable(PrintDailySchedule(context))),
                ElementsAre(1308, 1308, 1308, 1308, 1308, 1308, 2616));
}

TEST_F(DocumentsTest, ACalendarPageHasFiveOrSixWeeksFromASunday)
{
    const std::pair<QDate, DateRange> months[] = {
        {{2026, 2, 14}, {{2026, 2, 1}, {2026, 3, 7}}},    // Four whole weeks
        {{2026, 1, 31}, {{2025, 12, 28}, {2026, 1, 31}}}, // 31 days from a Thursday
        {{2026, 5, 1}, {{2026, 4, 26}, {2026, 6, 6}}},    // 31 days from a Friday
    };
    for (const auto &[day, expected] : months)
        EXPECT_EQ(calendarDays(day), expected);

    const auto textOf = [](QDate day) { return day == march(31) ? QString("Ann") : QString(); };
    EXPECT_EQ(tableRows(calendarTable({}, {}, march(9), textOf)).last(), "29\n|30\n|31\nAnn|1\n|2\n|3\n|4\n");
}

} // namespace ombrivel
