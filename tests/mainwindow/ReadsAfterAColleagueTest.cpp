#include "durability/ComputerProcess.h"
#include "support/Documents.h"
#include "support/WindowTest.h"

#include <QFile>
#include <QPointer>

namespace ombrivel {
namespace {

/// A window's read of the open schedule, which finds its name at the command's edge.
enum class Read { Conflicts, HoursAndShifts, PayrollList, Export, DailyPdf };

struct ReadingCommand
{
    const char *name;
    Read read;
    /// What it shows of Ann's two entries, once the colleague has renamed "Main" to "Shop".
    QStringList afterARename;
};

void PrintTo(const ReadingCommand &reading, std::ostream *out)
{
    *out << reading.name;
}

const ReadingCommand readingCommands[] = {
    {"ConflictsRefresh",
     Read::Conflicts,
     {"Lee, Ann|Cook|3/9/2026|9:00am|1:00pm|Overlaped time",
      "Lee, Ann|Cook|3/9/2026|12:00pm|5:00pm|Overlaped time"}},
    {"HoursAndShiftsRefresh", Read::HoursAndShifts, {"Lee, Ann|9.00|2"}},
    {"PayrollListRefresh", Read::PayrollList, {"Lee, Ann|9.00|2|$90.00", "Total|9.00|2|$90.00"}},
    {"Export",
     Read::Export,
     {"EmpID, Last Name, First Name, Position, Day, StartTime, EndTime, Section",
      ",Lee,Ann,Cook,03/09/2026,9:00am,1:00pm,", ",Lee,Ann,Cook,03/09/2026,12:00pm,5:00pm,"}},
    {"DailySaveToPdf", Read::DailyPdf, {"Lee, Ann", "9:00am", "12:00pm"}},
};

/// A colleague on another computer renames or deletes the open schedule "Main" while a window shows it; then
/// the window reads again.
class ReadsAfterAColleagueTest : public WindowTest, public testing::WithParamInterface<ReadingCommand>
{
protected:
    ReadsAfterAColleagueTest() { addPosition("Cook", 10); }

    /// Opens the window that reads, before the entries are made.
    void openTheWindow()
    {
        ASSERT_TRUE(start());
        const char *const commands[] = {"mnuChkSchedConflict", "mnuemployeehoursshifts",
                                        "mnuPayrollwithOvertime", "", ""};
        if (const QString command = commands[int(GetParam().read)]; !command.isEmpty())
            shown = open(command);
        addEntry(ann, march(9), "09:00", "13:00");
        addEntry(ann, march(9), "12:00", "17:00");
    }

    /// In a program of its own, on another computer.
    void colleagueActs(Meanwhile colleague)
    {
        ComputerProcess other(account.dataFolder());
        EXPECT_EQ(other.run(colleague == Meanwhile::Renamed ? "rename Main Shop" : "drop Main").outcome,
                  "done");
        rowsAfterTheColleague = allRows();
    }

    /// Reads again, with the colleague's step just before (for the export, while its dialog is open), and
    /// returns what it shows.
    QStringList readAfter(Meanwhile colleague)
    {
        switch (GetParam().read) {
        case Read::Conflicts:
            colleagueActs(colleague);
            click(shown, "refreshbutton");
            return rowsOf(shown, "ConflictGrid");
        case Read::HoursAndShifts:
            colleagueActs(colleague);
            trigger("mnurefresh");
            return rowsOf(shown, "leavelistview");
        case Read::PayrollList:
            colleagueActs(colleague);
            click(shown, "refreshbutton");
            return rowsOf(shown, "paylistview");
        case Read::Export:
            dialogs.expect("ExportData", [&](QDialog *dialog) {
                colleagueActs(colleague);
                desktop.paths = {path};
                click(dialog, "SaveButton");
                if (dialog->isVisible())
                    click(dialog, "CancelButton");
            });
            trigger("mnuExportScheduleData");
            return QFile::exists(path)
                       ? QString::fromUtf8(fileContents(path)).split("\r\n", Qt::SkipEmptyParts)
                       : QStringList();
        case Read::DailyPdf: {
            colleagueActs(colleague);
            const QString saved = savedPdf("daily.pdf");
            return QFile::exists(saved) ? QStringList{pdfText(saved)} : QStringList();
        }
        }
        return {};
    }

    const qint64 ann =
        addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook", .hourlyrate = Money::fromDouble(10)});
    QPointer<ChildWindow> shown;
    QStringList rowsAfterTheColleague;
    QString path = account.path("export.txt");
};

TEST_P(ReadsAfterAColleagueTest, ShowsTheRowsUnderTheNewNameAfterARename)
{
    openTheWindow();
    const QStringList read = readAfter(Meanwhile::Renamed);
    if (GetParam().read == Read::DailyPdf) {
        ASSERT_EQ(read.size(), 1) << "no file was written";
        for (const QString &piece : GetParam().afterARename)
            EXPECT_TRUE(read.front().contains(piece)) << read.front().toStdString();
    } else {
        EXPECT_EQ(read, GetParam().afterARename);
    }
    EXPECT_EQ(session.openScheduleName(), "Shop");
    EXPECT_EQ(window()->windowTitle(), "Halvenor Ombrivel - Shop");
}

TEST_P(ReadsAfterAColleagueTest, SaysOnceThatTheScheduleIsGoneAfterADeleteAndWritesNothing)
{
    openTheWindow();
    prompter.expect(mainIsGone);
    // The program goes on as with no schedule open, and offers to open one.
    dialogs.expect("Openfrm", [](QDialog *chooser) { chooser->reject(); });
    (void)readAfter(Meanwhile::Deleted);
    EXPECT_FALSE(QFile::exists(path)) << "the export wrote a file";
    EXPECT_FALSE(QFile::exists(account.path("daily.pdf"))) << "Save to PDF wrote a file";
    EXPECT_FALSE(session.hasOpenSchedule());
    EXPECT_EQ(allRows(), rowsAfterTheColleague) << "rows were written";
}

INSTANTIATE_TEST_SUITE_P(ReadingCommands, ReadsAfterAColleagueTest, testing::ValuesIn(readingCommands),
                         [](const testing::TestParamInfo<ReadingCommand> &info) { return info.param.name; });

} // namespace
} // namespace ombrivel
