#include "core/OptionTable.h"
#include "durability/ComputerProcess.h"
#include "support/Documents.h"
#include "support/FixtureRows.h"
#include "support/WindowTest.h"
#include "widgets/RowGrid.h"

#include <QTest>

namespace ombrivel {
namespace {

class SettingsWindowTest : public WindowTest
{
protected:
    ChildWindow *settings() { return child(Form::settings); }
    QAbstractItemView *list(const QString &name) { return find<QAbstractItemView>(settings(), name); }

    static void typeTime(QDialog *dialog, const QString &entry, const QString &hour, const QString &amOrPm)
    {
        type(find(dialog, entry), "TETxtHr", hour);
        type(find(dialog, entry), "TEAmPm", amOrPm);
    }
};

TEST_F(SettingsWindowTest, EmptyListsHaveNothingToEditDeleteOrPrint)
{
    start();
    open("shift");
    EXPECT_EQ(settings()->windowTitle(), "Shifts");
    EXPECT_THAT(rowsOf(settings(), "shiftgrid"), ElementsAre("||||"));
    prompter.expect("There are no shifts to be edited.");
    click(settings(), "shifteditbutton");

    open("mnusections");
    EXPECT_EQ(settings()->windowTitle(), "Sections");
    prompter.expect("There are no sections to be deleted.");
    click(settings(), "groupdeletebutton");
    prompter.expect("There is nothing to print.");
    trigger("mnuPrintPreview");

    press(list("groupgrid"), Qt::Key_Escape);
    EXPECT_FALSE(frame().IsFormLoaded(Form::settings));
}

TEST_F(SettingsWindowTest, APositionIsAddedEditedAndPrinted)
{
    db.InsertRecs("INSERT INTO position (title, baserate) VALUES ('Host', 1234.565)");
    start();
    open("mnupositions");
    dialogs.expect("positionadd", [&](QDialog *dialog) {
        prompter.expect("No Position Title was entered");
        click(dialog, "Command1");
        type(dialog, "title", "Cook");
        press(find(dialog, "title"), Qt::Key_Return);
    });
    click(settings(), "positionaddbutton");
    EXPECT_THAT(rowsOf(settings(), "positiongrid"), ElementsAre("Cook|$0.00|", "Host|$1,234.57|"));

    // Missing fields do not keep the others from being loaded.
    dialogs.expect("positionedit", [&](QDialog *dialog) {
        type(dialog, "title", "HOST");
        click(dialog, "Command1");
    });
    doubleClickRow(list("positiongrid"), 1);

    dialogs.expect("positionedit", [&](QDialog *dialog) {
        type(dialog, "baserate", "12.5");
        type(dialog, "description", "Hot line");
        desktop.color = QColor(1, 2, 0);
        click(dialog, "ColorButton");
        desktop.color.reset();
        click(dialog, "ColorButton");
        click(dialog, "Command1");
    });
    press(list("positiongrid"), Qt::Key_Return);
    EXPECT_THAT(rows("SELECT * FROM position ORDER BY title"),
                ElementsAre("Cook|Hot line|12.5|513", "HOST||1234.565|16777215"));

    EXPECT_THAT(pdfLines(savedPdf()),
                testing::IsSupersetOf({"Positions", "Title Baserate Comment", "Cook $12.50 Hot line"}));
    trigger("mnuPrintPreview");
    EXPECT_TRUE(frame().IsFormLoaded(Form::printlist));
}

TEST_F(SettingsWindowTest, ANewShiftsNameIsTestedFirstAndAnEditedOnesLast)
{
    start();
    open("mnushifts");
    dialogs.expect("shiftadd", [&](QDialog *dialog) {
        prompter.expect("No shift name was entered");
        click(dialog, "OKButton");
        type(dialog, "shiftname", "Night");
        prompter.expect("Hour value must be between 1 and 12.");
        click(dialog, "OKButton");
        typeTime(dialog, "TEFrame(0)", "10", "p");
        typeTime(dialog, "TEFrame(1)", "6", "a");
        type(dialog, "description", "Closing");
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            prompter.expectStart("The start time is greater than the endtime.", answer);
            click(dialog, "OKButton");
        }
    });
    click(settings(), "shiftaddbutton");
    EXPECT_THAT(rowsOf(settings(), "shiftgrid"), ElementsAre("Night|10:00 PM|06:00 AM|8h 00m|Closing"));

    dialogs.expect("EditShift", [&](QDialog *dialog) {
        type(dialog, "shiftname", "");
        typeTime(dialog, "TEFrame(1)", "0", "p");
        prompter.expect("Hour value for End Time must be between 1 and 12.");
        click(dialog, "Command1");
        type(dialog, "shiftname", "Late");
        typeTime(dialog, "TEFrame(1)", "11", "p");
        click(dialog, "Command1");
    });
    click(settings(), "shifteditbutton");
    EXPECT_THAT(rows("SELECT * FROM shift"), ElementsAre("Late|22:00:00|23:00:00|Closing"));
}

TEST_F(SettingsWindowTest, TheBarLearnsOfChangesWithoutTheDailyWindow)
{
    addSection("Grill");
    addSection("Patio");
    becomeUser({Right::Sections});
    start();
    child(Form::dailyflexgrid)->closeWindow();
    open("mnusections");

    clickRow(list("groupgrid"), 1);
    prompter.expect("Are you sure you want to delete the section 'Patio ' ?", Answer::Yes);
    click(settings(), "groupdeletebutton");

    dialogs.expect("groupedit", [&](QDialog *dialog) {
        type(dialog, "groupname", "Oven");
        click(dialog, "Command1");
    });
    click(settings(), "groupeditbutton");

    dialogs.expect("GroupAdd", [&](QDialog *dialog) {
        type(dialog, "groupname", "Bar");
        type(dialog, "groupdesc", "Upstairs");
        refuseWrites("INSERT", "section");
        prompter.expectStart(writeFailed);
        click(dialog, "Command1");
        allowWrites();
        click(dialog, "Command1");
    });
    click(settings(), "groupaddbutton");
    EXPECT_THAT(rowsOf(settings(), "groupgrid"), ElementsAre("Bar|Upstairs", "Oven|"));

    click(settings(), "Command5");
    EXPECT_THAT(itemsOf(window(), "SectionCombo"), ElementsAre(" ", "Bar", "Oven"));
}

TEST_F(SettingsWindowTest, AListThatMayNotBeChangedCanBeReadAndPrintedOnly)
{
    addPosition("Cook");
    addPosition("Host");
    addShift("Day", "09:00", "17:00");
    addShift("Night", "22:00", "06:00");
    becomeUser({Right::Shifts});
    start();
    open("position");
    for (const QString button : {"positionaddbutton", "positioneditbutton", "positiondeletebutton"})
        EXPECT_FALSE(find(settings(), button)->isEnabled()) << button;
    prompter.expect(noPermission);
    clickRow(list("positiongrid"), 1);
    EXPECT_EQ(list("positiongrid")->currentIndex().row(), 0);
    prompter.expect("You do not have permissions to edit positions. To edit positions, restart Ombrivel and "
                    "enter the owner password.");
    QTest::mouseDClick(list("positiongrid")->viewport(), Qt::LeftButton);
    trigger("mnuPrintPreview");
    EXPECT_TRUE(frame().IsFormLoaded(Form::printlist));

    // The shifts' own right is enough to pick a row, without the right to change the schedule.
    open("shift");
    clickRow(list("shiftgrid"), 1);
    prompter.expect("Are you sure you want to delete the shift Night ?", Answer::Yes);
    click(settings(), "shiftdeletebutton");
    EXPECT_THAT(shiftNames(db), ElementsAre("Day"));
}

TEST_F(SettingsWindowTest, TheDailyWindowShowsANewNameOnClosing)
{
    addPosition("Cook");
    addEntry(unassignedId, march(9), "09:00", "17:00", {.position = "Cook"});
    start();
    open("position");
    dialogs.expect("positionedit", [&](QDialog *dialog) {
        type(dialog, "title", "Chef");
        click(dialog, "Command1");
    });
    click(settings(), "positioneditbutton");
    click(settings(), "Command3");
    EXPECT_TRUE(rowsOf(child(Form::dailyflexgrid), "Grid1").value(0).contains("Chef"));
}

TEST_F(SettingsWindowTest, ATabShownAgainKeepsTheRowThatDeleteIsToRemove)
{
    addShift("Day", "09:00", "17:00");
    addShift("Late", "15:00", "23:00");
    addPosition("Cook");
    start();
    open("mnushifts");
    clickRow(list("shiftgrid"), 1);
    open("mnupositions");
    open("mnushifts");
    prompter.expect("Are you sure you want to delete the shift Late ?", Answer::Yes);
    click(settings(), "shiftdeletebutton");
    EXPECT_THAT(rows("SELECT name FROM shift"), ElementsAre("Day"));
}

TEST_F(SettingsWindowTest, ARowThatAColleagueDeletedMeanwhileLeavesNothingToDelete)
{
    addShift("Day", "09:00", "17:00");
    addShift("Late", "15:00", "23:00");
    start();
    open("mnushifts");
    clickRow(list("shiftgrid"), 1);
    open("mnupositions");
    db.DeleteRecs("DELETE FROM shift WHERE name = 'Late'");
    open("mnushifts");
    click(settings(), "shiftdeletebutton");
    EXPECT_THAT(rows("SELECT name FROM shift"), ElementsAre("Day"));
}

TEST_F(SettingsWindowTest, AnItemThatIsGoneOpensNoDialog)
{
    addPosition("Cook");
    addShift("Day", "09:00", "17:00");
    addSection("Grill");
    start();
    const std::tuple<QString, QString, QString> cases[] = {
        {"position", "positioneditbutton", "An error occurred loading PositionEdit."},
        {"shift", "shifteditbutton", "No shifts were found by the name Day"},
        {"section", "groupeditbutton", "No sections were found by the name Grill"},
    };
    for (const auto &[table, button, message] : cases) {
        open("mnu" + table + 's');
        db.DeleteRecs("DELETE FROM " + table);
        prompter.expect(message);
        click(settings(), button);
    }
}

struct HeldRow
{
    const char *name;
    const char *colleague; ///< Its steps, apart by "; ".
};

void PrintTo(const HeldRow &held, std::ostream *out)
{
    *out << held.colleague;
}

// Late, as the settings window showed it, has another name now, and another shift may have its name.
const HeldRow heldRows[] = {
    {"Renamed", "rename-shift Late Evening"},
    {"RenamedWithANamesake", "rename-shift Late Evening; new-shift Late 17:00 23:30"},
    {"Swapped", "rename-shift Late Dusk; rename-shift Morning Late"},
};

class HeldRowTest : public SettingsWindowTest, public testing::WithParamInterface<HeldRow>
{
protected:
    HeldRowTest()
    {
        addShift("Morning", "06:00", "14:00");
        addShift("Late", "16:00", "23:00");
    }

    /// The shifts as the colleague left them.
    QStringList colleagueActs()
    {
        ComputerProcess colleague(account.dataFolder());
        for (const QString &step : QString(GetParam().colleague).split("; "))
            EXPECT_EQ(colleague.run(step).outcome, "done") << step.toStdString();
        return shifts();
    }

    QStringList shifts() { return rows("SELECT name, strttime, endtime FROM shift ORDER BY rowid"); }

    void chooseLate()
    {
        open("mnushifts");
        clickRow(list("shiftgrid"), 1);
        ASSERT_EQ(find<RowGrid>(settings(), "shiftgrid")->text(1, 0), "Late");
    }
};

TEST_P(HeldRowTest, AnEditReachesNoOtherShift)
{
    start();
    chooseLate();
    QStringList left;
    dialogs.expect("EditShift", [&](QDialog *dialog) {
        left = colleagueActs();
        typeTime(dialog, "TEFrame(0)", "5", "p");
        prompter.expect("No shifts were found by the name Late");
        click(dialog, "Command1");
    });
    click(settings(), "shifteditbutton");
    EXPECT_EQ(shifts(), left);
}

TEST_P(HeldRowTest, ADeleteReachesNoOtherShift)
{
    start();
    chooseLate();
    const QStringList left = colleagueActs();
    prompter.expect("Are you sure you want to delete the shift Late ?", Answer::Yes);
    prompter.expect("The shift 'Late' no longer exists; it may have been deleted on another computer.");
    click(settings(), "shiftdeletebutton");
    EXPECT_EQ(shifts(), left);
}

INSTANTIATE_TEST_SUITE_P(Colleagues, HeldRowTest, testing::ValuesIn(heldRows),
                         [](const testing::TestParamInfo<HeldRow> &info) { return info.param.name; });

/// The quick bar on Late, Host and Kitchen; the next entry takes the bar's position too.
class QuickBarItemsTest : public SettingsWindowTest
{
protected:
    QuickBarItemsTest()
    {
        addShift("Morning", "06:00", "14:00");
        addShift("Late", "16:00", "23:00");
        addPosition("Cook");
        addPosition("Host");
        addSection("Bar");
        addSection("Kitchen");
        SetOption(db, "dailyflexgridshowposition", "Yes");
    }

    void startOnLateHostKitchen()
    {
        ASSERT_TRUE(start());
        choose(window(), "shiftCombo", "Late");
        choose(window(), "PositionCombo", "Host");
        choose(window(), "SectionCombo", "Kitchen");
    }

    /// "Late|4:00PM-11:00PM|Host|Kitchen"
    QString quickBar()
    {
        const auto time = [this](const char *name) {
            const QWidget *entry = find(window(), name);
            return textOf(entry, "TETxtHr") + ':' + textOf(entry, "TeTxtMin") + textOf(entry, "TEAmPm");
        };
        return QStringList{textOf(window(), "shiftCombo"), time("TEFrame1") + '-' + time("TEFrame0"),
                           textOf(window(), "PositionCombo"), textOf(window(), "SectionCombo")}
            .join('|');
    }

    /// What the daily window's Add stores for the open slot, which it highlights at first.
    QStringList addedFromTheBar()
    {
        FixtureRows(db).DeleteRecs("DELETE FROM sched");
        click(child(Form::dailyflexgrid), "addfromlv");
        return rows("SELECT shift, position, section FROM sched");
    }
};

TEST_F(QuickBarItemsTest, ItemsRenamedHereStayOnTheBarUnderTheirNewNamesAndTheExitSavesThem)
{
    startOnLateHostKitchen();
    struct Rename
    {
        const char *command, *list, *dialog, *box, *button, *name;
    };
    const Rename renames[] = {
        {"mnushifts", "shiftgrid", "EditShift", "shiftname", "shifteditbutton", "Evening"},
        {"mnupositions", "positiongrid", "positionedit", "title", "positioneditbutton", "Greeter"},
        {"mnusections", "groupgrid", "groupedit", "groupname", "groupeditbutton", "Galley"},
    };
    for (const Rename &rename : renames) {
        open(rename.command);
        clickRow(list(rename.list), 1);
        dialogs.expect(rename.dialog, [&](QDialog *dialog) {
            type(dialog, rename.box, rename.name);
            click(dialog, "Command1");
        });
        click(settings(), rename.button);
    }
    settings()->closeWindow();

    EXPECT_EQ(quickBar(), "Evening|4:00PM-11:00PM|Greeter|Galley");
    EXPECT_THAT(addedFromTheBar(), ElementsAre("Evening|Greeter|Galley"));
    restart();
    for (const auto &[setting, name] :
         {std::pair{"SBShift", "Evening"}, {"SBPosition", "Greeter"}, {"SBSection", "Galley"}})
        EXPECT_EQ(context.settings.GetSetting(setting), name) << setting;
}

// Until the bar reads its lists again, it offers the names that it read: the one chosen is that item still.
TEST_F(QuickBarItemsTest, AShiftChosenBeforeTheBarHearsOfAColleaguesSwapBringsItsOwnTimes)
{
    ASSERT_TRUE(start());
    {
        ComputerProcess colleague(account.dataFolder());
        for (const char *step : {"rename-shift Late Dusk", "rename-shift Morning Late"})
            ASSERT_EQ(colleague.run(step).outcome, "done") << step;
    }
    choose(window(), "shiftCombo", "Late");
    choose(window(), "PositionCombo", "Host");
    choose(window(), "SectionCombo", "Kitchen");
    EXPECT_EQ(quickBar(), "Late|4:00PM-11:00PM|Host|Kitchen");
    EXPECT_THAT(addedFromTheBar(), ElementsAre("Dusk|Host|Kitchen"));
}

TEST_F(QuickBarItemsTest, TheExitSavesTheBarsItemsUnderTheNamesThatAColleagueGaveThem)
{
    startOnLateHostKitchen();
    {
        ComputerProcess colleague(account.dataFolder());
        for (const char *step : {"rename-shift Late Evening", "new-shift Late 17:00 23:30",
                                 "rename-position Host Greeter", "delete-section Kitchen"})
            ASSERT_EQ(colleague.run(step).outcome, "done") << step;
    }
    restart();
    // A deleted item's name stays, as stored entries keep it.
    for (const auto &[setting, name] :
         {std::pair{"SBShift", "Evening"}, {"SBPosition", "Greeter"}, {"SBSection", "Kitchen"}})
        EXPECT_EQ(context.settings.GetSetting(setting), QString(name)) << setting;
}

struct BarRefill
{
    const char *name;
    const char *colleague; ///< Its steps, apart by "; ".
    const char *shown;     ///< By the bar once the settings window has closed.
    const char *added;
};

void PrintTo(const BarRefill &refill, std::ostream *out)
{
    *out << refill.colleague;
}

// The bar keeps the shift that it held, whatever it or another is called now; where it has gone, the bar
// takes the same name if the list has it, else its first shift.
const BarRefill barRefills[] = {
    {"Renamed", "rename-shift Late Evening", "Evening|4:00PM-11:00PM|Host|Kitchen", "Evening|Host|Kitchen"},
    {"RenamedWithANamesake", "rename-shift Late Evening; new-shift Late 17:00 23:30",
     "Evening|4:00PM-11:00PM|Host|Kitchen", "Evening|Host|Kitchen"},
    {"Swapped", "rename-shift Late Dusk; rename-shift Morning Late", "Dusk|4:00PM-11:00PM|Host|Kitchen",
     "Dusk|Host|Kitchen"},
    {"Deleted", "delete-shift Late", "Morning|6:00AM-2:00PM|Host|Kitchen", "Morning|Host|Kitchen"},
    {"DeletedAndMadeAgain", "delete-shift Late; new-shift Late 17:00 23:30",
     "Late|5:00PM-11:30PM|Host|Kitchen", "Late|Host|Kitchen"},
};

class QuickBarRefillTest : public QuickBarItemsTest, public testing::WithParamInterface<BarRefill>
{
};

TEST_P(QuickBarRefillTest, AfterAColleaguesChangeTheBarKeepsItsShiftByKeyOnceTheSettingsWindowCloses)
{
    startOnLateHostKitchen();
    {
        ComputerProcess colleague(account.dataFolder());
        for (const QString &step : QString(GetParam().colleague).split("; "))
            ASSERT_EQ(colleague.run(step).outcome, "done") << step.toStdString();
    }
    open("mnushifts");
    settings()->closeWindow();
    EXPECT_EQ(quickBar(), GetParam().shown);
    EXPECT_THAT(addedFromTheBar(), ElementsAre(GetParam().added));
}

INSTANTIATE_TEST_SUITE_P(Changes, QuickBarRefillTest, testing::ValuesIn(barRefills),
                         [](const testing::TestParamInfo<BarRefill> &info) { return info.param.name; });

} // namespace
} // namespace ombrivel
