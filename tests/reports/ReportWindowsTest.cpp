#include "durability/ComputerProcess.h"
#include "printing/ui/ReportWindow.h"
#include "support/Documents.h"
#include "support/WindowTest.h"

#include <QCheckBox>

namespace ombrivel {
namespace {

QStringList shownRows(const ChildWindow *report)
{
    return tableRows(*dynamic_cast<const ReportWindow &>(*report).document()).mid(1);
}

class ReportWindowsTest : public WindowTest
{
protected:
    QString save(const QString &command, const QString &fileName)
    {
        desktop.paths = {account.path(QString::number(++m_saved) + fileName)};
        const QString path = desktop.paths.front();
        trigger(command);
        return path;
    }
    QString savePdf() { return save("mnuSaveToPDF", ".pdf"); }

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann"});
    const qint64 bob = addPerson({.lname = "Fox", .fname = "Bob"});

private:
    int m_saved = 0;
};

TEST_F(ReportWindowsTest, EveryReportPutsEverybodyOnEveryKindOfPage)
{
    constexpr int crowd = 40;
    for (int number = 0; number < crowd; ++number) {
        addEntry(addPerson({.lname = "Crowd", .fname = QString::number(number)}), march(9), "09:00", "17:00",
                 {.position = "Cook", .shift = "Day"});
    }
    ASSERT_TRUE(start());

    for (const QString command :
         {"mnureportdaily", "mnuweeklybyemployee", "mnuweeklybyshift", "mnuweeklybyposition",
          "mnureportmonth", "mnuemployeelist", "mnuemployeefullreport", "mnuemployeehoursshifts"}) {
        SCOPED_TRACE(command.toStdString());
        open(command);
        for (const int paper : {letterPaperCode, a4PaperCode}) {
            for (const int orientation : {portraitCode, landscapeCode}) {
                options.gs_PaperSize = paper;
                options.gi_Orientation = orientation;
                trigger("mnurefresh");
                EXPECT_EQ(pdfText(savePdf()).count("Crowd"), crowd);
            }
        }
        if (command == "mnuemployeefullreport")
            EXPECT_FALSE(isEnabled("mnuExportReportRtf"));
        else
            EXPECT_EQ(rtfText(save("mnuExportReportRtf", ".rtf")).count("Crowd"), crowd);
    }
}

TEST_F(ReportWindowsTest, ARowThatRunsOnKeepsItsTitleAndItsEntriesAndTimesWhole)
{
    for (int count = 0; count < 50; ++count)
        addEntry(ann, march(17), "09:00", "17:00", {.position = "Cook"});
    ASSERT_TRUE(start());
    frame().datechange(march(17));

    for (const auto &[command, opening] : {std::pair{"mnuweeklybyposition", "Mar 21 Cook Lee, Ann"},
                                           std::pair{"mnureportmonth", "15 16 17 Lee, Ann"}}) {
        open(command);
        const QStringList pages = pdfPages(savePdf()).filter("Lee");
        EXPECT_GT(pages.size(), 2);
        for (const QString &page : pages) {
            EXPECT_TRUE(page.contains(opening)) << page;
            EXPECT_EQ(page.count("Lee, Ann"), page.count("9:00am-"));
            EXPECT_EQ(page.count("Lee, Ann"), page.count("5:00pm"));
        }
    }
}

TEST_F(ReportWindowsTest, TheControlsRebuildTheReport)
{
    addShift("Day", "09:00", "17:00");
    addEntry(ann, march(8), "09:00", "17:00", {.shift = "Day"});
    addEntry(bob, march(8), "18:00", "19:00");
    addEntry(bob, QDate(2026, 5, 12), "18:00", "19:00");
    ASSERT_TRUE(start());

    ChildWindow *week = open("mnuweeklybyemployee");
    choose(week, "shiftCombo", "Day");
    EXPECT_THAT(shownRows(week), ElementsAre("Lee, Ann|9:00am-5:00pm||||||"));
    choose(week, "shiftCombo", "All");
    choose(week, "employeeCombo", "Fox, Bob");
    click(week, "showhours");
    EXPECT_THAT(shownRows(week), ElementsAre("Fox, Bob|6:00pm-7:00pm|||||||1.00"));

    ChildWindow *month = open("mnureportmonth");
    pickDate(month, "monthdate", QDate(2026, 5, 1));
    EXPECT_TRUE(shownRows(month).at(2).contains("|12\nFox, Bob"));
}

// A colleague on another computer renames the shift that the reports are narrowed to, gives its old name to
// a new shift, swaps its name with another's, then deletes it. The lists show the name they read; a refresh
// follows the shift by key to its new name, and after the delete keeps the name that its entries kept, as
// one computer alone does.
TEST_F(ReportWindowsTest, AShiftChosenInAReportIsFollowedByKeyToItsNewNameAndKeptAfterItsDelete)
{
    addShift("Day", "09:00", "17:00");
    addShift("Late", "16:00", "23:00");
    addEntry(ann, march(9), "16:00", "23:00", {.shift = "Late"});
    addEntry(bob, march(10), "09:00", "17:00", {.shift = "Day"});
    ASSERT_TRUE(start());
    const char *const commands[] = {"mnuweeklybyemployee", "mnuweeklybyshift", "mnuweeklybyposition",
                                    "mnureportmonth"};
    for (const char *command : commands)
        choose(open(command), "shiftCombo", "Late");

    const auto colleague = [&](const QString &step) {
        ComputerProcess other(account.dataFolder());
        ASSERT_EQ(other.run(step).outcome, "done") << step.toStdString();
    };
    const auto refreshed = [&](const char *command) {
        ChildWindow *report = open(command);
        trigger("mnurefresh");
        EXPECT_EQ(textOf(report, "shiftCombo"), "Late");
        return shownRows(report);
    };
    const auto expectEveryReport = [&](const QString &shift) {
        EXPECT_THAT(refreshed("mnuweeklybyemployee"), ElementsAre("Lee, Ann||4:00pm-11:00pm|||||"));
        EXPECT_THAT(refreshed("mnuweeklybyshift"), ElementsAre(shift + "||Lee, Ann\n4:00pm-11:00pm|||||"));
        EXPECT_THAT(refreshed("mnuweeklybyposition"), ElementsAre("||Lee, Ann\n4:00pm-11:00pm|||||"));
        EXPECT_EQ(refreshed("mnureportmonth").join('\n').count("Lee, Ann"), 1);
    };
    colleague("rename-shift Late Evening");
    expectEveryReport("Evening");
    colleague("new-shift Late 17:00 23:00");
    addEntry(bob, march(11), "17:00", "23:00", {.shift = "Late"});
    expectEveryReport("Evening");
    colleague("rename-shift Evening Dusk");
    colleague("rename-shift Day Evening");
    expectEveryReport("Dusk");
    colleague("delete-shift Dusk");
    expectEveryReport("Dusk");
}

TEST_F(ReportWindowsTest, TheDailyWindowPreviewsItsDayAndTheDatesWidenThat)
{
    addEntry(ann, march(9), "09:00", "17:00");
    addEntry(bob, march(11), "09:00", "17:00");
    ASSERT_TRUE(start());

    trigger("mnuPrintPreview");
    ChildWindow *report = child(Form::ReportDaily);
    EXPECT_THAT(shownRows(report), ElementsAre("Lee, Ann|||9:00am|5:00pm||"));
    pickDate(report, "enddate", march(12));
    EXPECT_EQ(pdfPages(savePdf()).size(), 2);
    pickDate(report, "enddate", march(1));
    EXPECT_EQ(textOf(report, "startdate"), textOf(report, "enddate"));
    EXPECT_THAT(shownRows(report), IsEmpty());
}

TEST_F(ReportWindowsTest, WithoutAScheduleOnlyThePreviewOpensAScheduleReport)
{
    ASSERT_TRUE(start());
    session.closeSchedule();
    for (const char *command : {"mnureportdaily", "mnuweeklybyemployee", "mnuweeklybyshift",
                                "mnuweeklybyposition", "mnureportmonth"}) {
        prompter.expect("No schedule file is open.");
        trigger(command);
    }
    trigger("mnuPrintPreview");
    EXPECT_THAT(shownRows(child(Form::ReportDaily)), IsEmpty());
}

TEST_F(ReportWindowsTest, TheWeekViewPrintsAFreshWeeklyReport)
{
    ASSERT_TRUE(start());
    ChildWindow *report = open("mnuweeklybyemployee");
    ChildWindow *week = open("mnuweekly");
    addEntry(ann, march(9), "09:00", "16:30");
    week->findChild<QCheckBox *>()->setChecked(true);

    EXPECT_TRUE(pdfText(savePdf()).contains("Lee, Ann 9:00am-4:30pm 7.50"));
    click(report, "refreshbutton");
    EXPECT_TRUE(find<QCheckBox>(report, "showhours")->isChecked());
}

TEST_F(ReportWindowsTest, AFailedBuildIsReportedAndKeepsTheDocument)
{
    addEntry(ann, march(9), "09:00", "17:00");
    ASSERT_TRUE(start());
    ChildWindow *report = open("mnuweeklybyshift");
    breakTable("sched");
    prompter.expectStart(readFailed);
    click(report, "refreshbutton");
    EXPECT_EQ(shownRows(report).size(), 1);

    prompter.expectStart(readFailed);
    prompter.expectStart("Unable to load Weekly Position Report. Error: ");
    EXPECT_TRUE(open("mnuweeklybyposition"));
    EXPECT_EQ(prompter.last().title, "Weekly Position Report");
}

} // namespace
} // namespace ombrivel
