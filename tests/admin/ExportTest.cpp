#include "admin/ScheduleExport.h"
#include "support/FixtureRows.h"
#include "support/WindowTest.h"

#include <QDir>
#include <QFile>

namespace ombrivel {
namespace {

const QByteArray headingLine = "EmpID, Last Name, First Name, Position, Day, StartTime, EndTime, Section\r\n";
const QString nothingFound = "No scheduling data was found for the dates entered";
const QString exportFailed = "An error occured exporting schedule data,  Error: ";

class ExportTest : public WindowTest
{
protected:
    QByteArray exported(const ExportRequest &request = {{march(9), march(10)}})
    {
        exportScheduleData(context, request, [this] { return path; });
        return QFile::exists(path) ? fileContents(path) : "no file";
    }

    QString path = account.path("export.txt");
    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
    const qint64 zoe = addPerson({.lname = "Åberg", .fname = "Zoë", .primpos = "Host"});
};

TEST_F(ExportTest, TheDialogExportsTheChosenDaysAndEmployeeAndStaysOpen)
{
    db.UdateRecs("UPDATE person SET empid = ' 17 ' WHERE personid = ?", {ann});
    addEntry(ann, march(8), "9:00", "17:00");
    addEntry(ann, march(9), "22:00", "6:00", {.section = "Grill"});
    addEntry(zoe, march(9), "9:05", "12:00");
    addEntry(zoe, march(10), "0:00", "8:00");
    addEntry(zoe, march(11), "9:00", "17:00");
    ASSERT_TRUE(start());

    dialogs.expect("ExportData", [&](QDialog *dialog) {
        desktop.paths = {path};
        click(dialog, "SaveButton");
        EXPECT_EQ(fileContents(path), headingLine
                                          + ",Åberg,Zoë,Host,03/09/2026,9:05am,12:00pm,\r\n"
                                            "17,Lee,Ann,Cook,03/09/2026,10:00pm,6:00am,Grill\r\n");

        pickDate(dialog, "startdate", march(10));
        prompter.expect("The start date cannot be greater than the end date.");
        click(dialog, "SaveButton");

        pickDate(dialog, "startdate", march(9));
        pickDate(dialog, "enddate", march(10));
        choose(dialog, "employeeCombo", "Åberg, Zoë");
        options.gs_ReportTimeFormat = "HH:MM";
        desktop.paths = {path};
        prompter.expect("File already exists. Overwrite?", Answer::Yes);
        click(dialog, "SaveButton");
        EXPECT_EQ(fileContents(path), headingLine
                                          + ",Åberg,Zoë,Host,03/09/2026,09:05,12:00,\r\n"
                                            ",Åberg,Zoë,Host,03/10/2026,00:00,08:00,\r\n");
        click(dialog, "CancelButton");
    });
    trigger("mnuExportScheduleData");
}

TEST_F(ExportTest, TheDataFilesAreNeverExportedInto)
{
    addEntry(ann, march(9), "9:00", "17:00");
    ASSERT_TRUE(start());
    const QDir data(session.gs_DataLocation);
    const QString safetyCopy = data.filePath("Ombrivel.bak");
    QFile::link(safetyCopy, path);
    const QByteArray dataFile = fileContents(session.gs_DBPath);
    const QByteArray copied = fileContents(safetyCopy);

    dialogs.expect("ExportData", [&](QDialog *dialog) {
        for (const QString &target : {session.gs_DBPath, safetyCopy, path, data.filePath("Ombrivel.users")}) {
            desktop.paths = {target};
            prompter.expect(
                "You cannot save over the Ombrivel data files. Please choose another file name or folder.");
            click(dialog, "SaveButton");
        }
        click(dialog, "CancelButton");
    });
    trigger("mnuExportScheduleData");
    EXPECT_TRUE(fileContents(session.gs_DBPath) == dataFile);
    EXPECT_TRUE(fileContents(safetyCopy) == copied);
    EXPECT_TRUE(QFileInfo(path).isSymLink());
}

TEST_F(ExportTest, EachSortHasItsOrder)
{
    // The first names number the entries.
    const auto add = [&](const char *number, const char *lname, int day, const char *start,
                         const char *position, const char *shift, const char *section) {
        addEntry(ann, march(day), start, "23:00",
                 {.lname = lname, .fname = number, .position = position, .shift = shift, .section = section});
    };
    add("1", "Cho", 10, "8:00", "Bar", "Day", "West");
    add("2", "adams", 9, "13:00", "Host", "Day", "East");
    add("3", "Diaz", 9, "9:00", "cook", "Late", "East");
    add("4", "Berg", 9, "9:00", "Cook", "Early", "West");

    const std::pair<QString, QByteArray> cases[] = {{"position", "1432"},   {"shift name", "2143"},
                                                    {"employee", "2413"},   {"section", "3214"},
                                                    {"start time", "4321"}, {"1; DROP TABLE sched", "1234"}};
    for (const auto &[sort, expected] : cases) {
        QByteArray order;
        for (const QByteArray &line : exported({{march(9), march(10)}, 0, sort}).trimmed().split('\n').mid(1))
            order += line.split(',').at(2);
        EXPECT_EQ(order, expected) << sort;
    }
}

TEST_F(ExportTest, OnlyValuesThatWouldShiftTheColumnsAreQuoted)
{
    addEntry(ann, march(9), "9:00", "17:00",
             {.lname = "Lee, Jr.", .fname = "Ann \"Al\"", .position = "\"Top\" cook", .section = "A\nB"});
    FixtureRows(db).UdateRecs("UPDATE sched SET strttime = NULL, endtime = 'soon'");
    EXPECT_EQ(exported(),
              headingLine + ",\"Lee, Jr.\",Ann \"Al\",\"\"\"Top\"\" cook\",03/09/2026,,,\"A\nB\"\r\n");
}

TEST_F(ExportTest, AValueThatASpreadsheetWouldTakeForAFormulaIsQuotedAsText)
{
    db.UdateRecs("UPDATE person SET empid = '@SUM(1;2)' WHERE personid = ?", {ann});
    addEntry(ann, march(9), "9:00", "17:00",
             {.lname = "=2+3", .fname = "-Ann", .position = "+Cook", .section = "Grill"});
    addEntry(zoe, march(9), "9:00", "17:00",
             {.lname = "=HYPERLINK(\"x\")", .fname = "Zoë=", .position = "Host-2", .section = "-, \"A\""});
    EXPECT_EQ(exported(),
              headingLine
                  + "\"'@SUM(1;2)\",\"'=2+3\",\"'-Ann\",\"'+Cook\",03/09/2026,9:00am,5:00pm,Grill\r\n"
                    ",\"'=HYPERLINK(\"\"x\"\")\",Zoë=,Host-2,03/09/2026,9:00am,5:00pm,\"'-, \"\"A\"\"\"\r\n");
}

TEST_F(ExportTest, OpenSlotsOtherSchedulesAndDeletedEmployeesAreLeftOut)
{
    addEntry(unassignedId, march(9), "9:00", "17:00");
    addEntry(ann, march(9), "9:00", "17:00", {.sname = ""});
    prompter.expect(nothingFound);
    EXPECT_EQ(exported(), "no file");

    addEntry(zoe, march(9), "9:00", "17:00");
    db.DeleteRecs("DELETE FROM person WHERE personid = ?", {zoe});
    EXPECT_EQ(exported(), headingLine);

    session.closeSchedule();
    EXPECT_EQ(exported(), headingLine + ",Lee,Ann,Cook,03/09/2026,9:00am,5:00pm,\r\n");
}

TEST_F(ExportTest, AFailureIsReportedAndACancelledChoiceIsNot)
{
    addEntry(ann, march(9), "9:00", "17:00");
    path.clear();
    EXPECT_EQ(exported(), "no file");

    path = account.path("nowhere/export.txt");
    prompter.expectStart(exportFailed + "2 ");
    EXPECT_EQ(exported(), "no file");

    path = account.path("export.txt");
    writeFile(path, "earlier");
    breakTable("person");
    prompter.expectStart(readFailed);
    prompter.expectStart(exportFailed);
    EXPECT_EQ(exported(), "earlier");
}

} // namespace
} // namespace ombrivel
