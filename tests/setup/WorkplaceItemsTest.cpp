#include "setup/WorkplaceItems.h"

#include "schedule/AddEntry.h"
#include "schedule/Clipboard.h"
#include "setup/ShiftTimes.h"
#include "support/DataTest.h"
#include "support/FixtureRows.h"

namespace ombrivel {
namespace {

/// The position "Cook", the shift "Day" and the section "Grill" stand in every table that can name them.
class WorkplaceItemsTest : public DataTest
{
protected:
    WorkplaceItemsTest()
    {
        addPosition("Cook", 12);
        addPosition("Host", 10);
        addShift("Day", "09:00", "17:00");
        addShift("Night", "22:00", "06:00");
        addSection("Grill");
        addSection("Patio");
        const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
        addQualification(ann, "Cook", 13);
        addDesiredShift(ann, 2, "Day", "Cook");
        for (const QString sname : {"Holiday", "*undo*"})
            addEntry(ann, march(9), "09:00", "17:00",
                     {.position = "Cook", .shift = "day", .section = "Grill", .sname = sname});
        for (const QString table : {"scheddefault", "schedpaste"})
            db.InsertRecs("INSERT INTO " + table
                          + " (position, shift, section) VALUES ('Cook', 'Day', 'Grill')");
        FixtureRows(db).InsertRecs(
            "INSERT INTO staffing VALUES (2, 'Day', 'Cook', 'Holiday', 3), (2, 'Night', 'Host', 'Main', 1)");
    }

    QStringList copies()
    {
        return rows("SELECT 'entry', position, shift, section FROM sched "
                    "UNION ALL SELECT 'default', position, shift, section FROM scheddefault "
                    "UNION ALL SELECT 'clipboard', position, shift, section FROM schedpaste")
               + rows("SELECT 'level', position, shift FROM staffing "
                      "UNION ALL SELECT 'wish', position, shift FROM desiredshift")
               + rows("SELECT 'skill', position FROM qualifications UNION ALL SELECT 'primary', primpos FROM "
                      "person");
    }

    static Shift shift(const QString &name) { return {name, at("09:00"), at("17:00")}; }
};

TEST_F(WorkplaceItemsTest, ANewNameReachesEveryCopy)
{
    EXPECT_EQ(savePosition(context, {" Chef d'or "}, KnownItem{ItemKind::Position, 0, "Cook"}),
              SaveOutcome::Saved);
    EXPECT_EQ(saveShift(context, shift("Early"), KnownItem{ItemKind::Shift, 0, "Day"}), SaveOutcome::Saved);
    EXPECT_EQ(saveSection(context, {"GRILL"}, KnownItem{ItemKind::Section, 0, "Grill"}), SaveOutcome::Saved);

    EXPECT_THAT(copies(), ElementsAre("entry|Chef d'or|Early|GRILL", "entry|Chef d'or|Early|GRILL",
                                      "default|Chef d'or|Early|GRILL", "clipboard|Chef d'or|Early|GRILL",
                                      "level|Chef d'or|Early", "level|Host|Night", "wish|Chef d'or|Early",
                                      "skill|Chef d'or", "primary|Chef d'or"));
    EXPECT_THAT(sectionNames(db), ElementsAre("GRILL", "Patio"));
}

TEST_F(WorkplaceItemsTest, APasteNamesTheItemsAsTheCopiedEntriesDoAfterARenameOrADelete)
{
    openNamed(context, "Holiday");
    session.gdt_CurrentDate = march(9);
    ASSERT_TRUE(copyEntries(context, readEntries(db, "WHERE sname = 'Holiday'")));
    EXPECT_EQ(savePosition(context, {"Greeter"}, KnownItem{ItemKind::Position, 0, "Cook"}),
              SaveOutcome::Saved);
    prompter.expect("Are you sure you want to delete the shift Day ?", Answer::Yes);
    EXPECT_TRUE(deleteItem(context, KnownItem{ItemKind::Shift, 0, "Day"}));

    session.gdt_CurrentDate = march(10);
    EXPECT_TRUE(pasteEntries(context));
    EXPECT_THAT(
        rows("SELECT sday, position, shift, section FROM sched WHERE sname = 'Holiday' ORDER BY schedid"),
        ElementsAre("2026-03-09|Greeter|day|Grill", "2026-03-10|Greeter|day|Grill"));
}

// The quick bar keeps what it shows until the settings window closes.
TEST_F(WorkplaceItemsTest, AnAddFromTheBarFollowsARenameHereAndIsRefusedAfterADeleteHere)
{
    openNamed(context, "Holiday");
    session.gdt_CurrentDate = march(10);
    const QuickEntry bar{at("09:00"), at("17:00"), ItemChoices(db, ItemKind::Shift).named("Night"),
                         typed(ItemKind::Position, "Cook"),
                         ItemChoices(db, ItemKind::Section).named("Patio")};
    EXPECT_EQ(saveShift(context, {"Late", at("22:00"), at("06:00")}, KnownItem{ItemKind::Shift, 0, "Night"}),
              SaveOutcome::Saved);
    EXPECT_TRUE(addToSchedule(context, {unassignedId, gs_Unassigned}, bar));

    prompter.expect("Are you sure you want to delete the section 'Patio ' ?", Answer::Yes);
    EXPECT_TRUE(deleteItem(context, KnownItem{ItemKind::Section, 0, "Patio"}));
    prompter.expect("The section 'Patio' no longer exists.");
    EXPECT_FALSE(addToSchedule(context, {unassignedId, gs_Unassigned}, bar));
    EXPECT_THAT(rows("SELECT sday, shift, section FROM sched WHERE sname = 'Holiday' ORDER BY schedid"),
                ElementsAre("2026-03-09|day|Grill", "2026-03-10|Late|Patio"));
}

TEST_F(WorkplaceItemsTest, ANewItemNeverTakesTheKeyOfADeletedOne)
{
    const KnownItem patio = ItemChoices(db, ItemKind::Section).named("Patio");
    prompter.expect("Are you sure you want to delete the section 'Patio ' ?", Answer::Yes);
    EXPECT_TRUE(deleteItem(context, KnownItem{ItemKind::Section, 0, "Patio"}));
    EXPECT_EQ(saveSection(context, {"Terrace"}), SaveOutcome::Saved);
    EXPECT_EQ(currentName(db, patio), std::nullopt);
    EXPECT_GT(ItemChoices(db, ItemKind::Section).named("Terrace").key, patio.key);
}

TEST_F(WorkplaceItemsTest, AChangeOfLetterCaseAloneIsSavedAndFollowed)
{
    EXPECT_EQ(saveShift(context, shift("DAY"), KnownItem{ItemKind::Shift, 0, "Day"}), SaveOutcome::Saved);
    EXPECT_EQ(savePosition(context, {"cook"}, KnownItem{ItemKind::Position, 0, "Cook"}), SaveOutcome::Saved);
    EXPECT_THAT(shiftNames(db), ElementsAre("DAY", "Night"));
    EXPECT_THAT(rows("SELECT shift, position FROM sched UNION ALL SELECT shift, position FROM staffing "
                     "WHERE sname = 'Holiday'"),
                testing::Each("DAY|cook"));
}

TEST_F(WorkplaceItemsTest, DeletingTakesLevelsWishesAndSkillsAndLeavesEntries)
{
    prompter.expect("Are you sure you want to delete the shift Day ?", Answer::No);
    EXPECT_FALSE(deleteItem(context, KnownItem{ItemKind::Shift, 0, "Day"}));

    prompter.expect("Are you sure you want to delete the position Cook ?", Answer::Yes);
    deleteItem(context, KnownItem{ItemKind::Position, 0, "Cook"});
    prompter.expect("Are you sure you want to delete the shift Night ?", Answer::Yes);
    deleteItem(context, KnownItem{ItemKind::Shift, 0, "Night"});
    prompter.expect("Are you sure you want to delete the section 'Grill ' ?", Answer::Yes);
    deleteItem(context, KnownItem{ItemKind::Section, 0, "Grill"});

    EXPECT_THAT(positionTitles(db) + shiftNames(db) + sectionNames(db), ElementsAre("Host", "Day", "Patio"));
    EXPECT_THAT(copies(), ElementsAre("entry|Cook|day|Grill", "entry|Cook|day|Grill",
                                      "default|Cook|Day|Grill", "clipboard|Cook|Day|Grill", "primary|Cook"));
}

TEST_F(WorkplaceItemsTest, ACascadeThatFailsAtItsLastTableChangesNothing)
{
    const QStringList before = allRows();
    refuseWrites("UPDATE", "person");
    prompter.expectStart(writeFailed);
    EXPECT_THROW(savePosition(context, {"Chef"}, KnownItem{ItemKind::Position, 0, "Cook"}), ReportedFailure);
    allowWrites();

    refuseWrites("DELETE", "desiredshift");
    prompter.expectStart("Are you sure", Answer::Yes);
    prompter.expectStart(writeFailed);
    EXPECT_THROW(deleteItem(context, KnownItem{ItemKind::Shift, 0, "Day"}), ReportedFailure);
    EXPECT_EQ(allRows(), before);
}

TEST_F(WorkplaceItemsTest, AnEmptyOrTakenNameIsRefused)
{
    const QStringList before = allRows();
    const auto refuses = [&](const QString &message, auto save, const auto &item,
                             const OldName &oldName = {}) {
        prompter.expect(message);
        EXPECT_EQ(save(context, item, oldName), SaveOutcome::Refused) << message;
    };
    refuses("No Position Title was entered", savePosition, Position{" "});
    refuses("No position name was entered", savePosition, Position{" "},
            KnownItem{ItemKind::Position, 0, "Cook"});
    refuses("Position  host  already exists.", savePosition, Position{" host "});
    refuses("Position host already exists.", savePosition, Position{" host "},
            KnownItem{ItemKind::Position, 0, "Cook"});
    refuses("You need to enter a shift name.", saveShift, shift(""), KnownItem{ItemKind::Shift, 0, "Day"});
    refuses("Shift name 'NIGHT' already exists.", saveShift, shift("NIGHT"));
    refuses("Shift Night already exists.", saveShift, shift("Night"), KnownItem{ItemKind::Shift, 0, "Day"});
    refuses("No section name was entered", saveSection, Section{""});
    refuses("The section 'patio ' already exists.", saveSection, Section{"patio "});
    refuses("Section Patio already exists.", saveSection, Section{"Patio"},
            KnownItem{ItemKind::Section, 0, "Grill"});
    EXPECT_EQ(allRows(), before);
}

TEST_F(WorkplaceItemsTest, AnItemThatVanishedDuringItsEditRenamesNothing)
{
    db.DeleteRecs("DELETE FROM section");
    const QStringList before = allRows();
    prompter.expect("No sections were found by the name Grill");
    EXPECT_EQ(saveSection(context, {"Oven"}, KnownItem{ItemKind::Section, 0, "Grill"}),
              SaveOutcome::Vanished);
    EXPECT_EQ(allRows(), before);
}

TEST(ShiftTimesTest, OddTimesAreQuestioned)
{
    const QString nextDay = "The start time is greater than the endtime. Is the end time the next day?";
    const QString noLength =
        "The start time is equal to the end time, this shift is 0 hours long, is this correct?";
    const QString midnight =
        "12:00 AM is 12 midnight not 12 noon. This shift is %1 hours long, is this correct?";
    const struct
    {
        const char *start;
        const char *end;
        QString length;
        QStringList questions;
    } cases[] = {
        {"09:00", "23:30", "14h 30m", {}},
        {"00:00", "12:55", "12h 55m", {}},
        {"00:00", "20:15", "20h 15m", {midnight.arg(20)}},
        {"16:00", "00:00", "8h 00m", {nextDay}},
        {"10:30", "00:00", "13h 30m", {nextDay, midnight.arg(14)}},
        {"00:00", "00:00", "0h 00m", {noLength}},
    };
    for (const auto &[start, end, length, questions] : cases) {
        SCOPED_TRACE(length);
        EXPECT_EQ(shiftLengthText(at(start), at(end)), length);
        for (const Answer last : {Answer::Yes, Answer::No}) {
            ScriptedPrompter prompter;
            for (const QString &question : questions)
                prompter.expect(question, question == questions.last() ? last : Answer::Yes);
            EXPECT_EQ(confirmShiftTimes(prompter, at(start), at(end)),
                      questions.isEmpty() || last == Answer::Yes);
        }
    }
}

} // namespace
} // namespace ombrivel
