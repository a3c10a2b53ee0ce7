// The employee windows hold the position or shift chosen by key while a colleague renames or deletes it, or
// gives its old name to a new item: what the user saves names that item under its name of now, and nothing
// is written for one that has gone.

#include "EmployeeWindowTest.h"
#include "durability/ComputerProcess.h"

namespace ombrivel {
namespace {

using testing::ElementsAreArray;

QString goneMessage(const QString &kind, const QString &name)
{
    return QString("The %1 '%2' no longer exists; it may have been deleted on another computer.")
        .arg(kind, name);
}

enum class Choice {
    PrimaryPosition,
    WizardPrimaryPosition,
    Qualification,
    WizardQualification,
    DesiredShift,
    DesiredPosition,
};

/// What the user chooses, before the colleague acts on it.
struct ChosenItem
{
    const char *name;
    Choice choice;
    const char *kind; ///< "position" or "shift".
    const char *item;
    const char *renamed; ///< By the colleague.
    /// The rows of `storedRows` with `%1` for the item's name as written, and when it has gone.
    QStringList stored;
    QStringList storedWhenGone;
};

const ChosenItem chosenItems[] = {
    {"PrimaryPosition", Choice::PrimaryPosition, "position", "Host", "Greeter", {"%1"}, {"Cook"}},
    {"WizardPrimaryPosition", Choice::WizardPrimaryPosition, "position", "Host", "Greeter", {"%1"}, {}},
    {"Qualification", Choice::Qualification, "position", "Host", "Greeter", {"Lee|%1"}, {}},
    {"WizardQualification", Choice::WizardQualification, "position", "Host", "Greeter", {"Fox|%1"}, {}},
    {"DesiredShift", Choice::DesiredShift, "shift", "Day", "Dusk", {"2|%1|Cook"}, {}},
    {"DesiredPosition", Choice::DesiredPosition, "position", "Cook", "Chef", {"2|Day|%1"}, {}},
    {"DesiredQualifiedPosition", Choice::DesiredPosition, "position", "Server", "Waiter", {"2|Day|%1"}, {}},
};

/// Where the choice is stored.
QString storedRows(Choice choice)
{
    switch (choice) {
    case Choice::PrimaryPosition:
        return "SELECT primpos FROM person WHERE lname = 'Lee'";
    case Choice::WizardPrimaryPosition:
        return "SELECT primpos FROM person WHERE lname = 'Fox'";
    case Choice::Qualification:
        return "SELECT lname, position FROM qualifications WHERE position <> 'Server'";
    case Choice::WizardQualification:
        return "SELECT lname, position FROM qualifications WHERE lname = 'Fox'";
    case Choice::DesiredShift:
    case Choice::DesiredPosition:
        break;
    }
    return "SELECT sday, shift, position FROM desiredshift";
}

void PrintTo(const ChosenItem &item, std::ostream *out)
{
    *out << item.name;
}

enum class Change { Renamed, RenamedWithANamesake, Deleted };

struct ItemChange
{
    const char *name;
    Change change;
};

void PrintTo(const ItemChange &change, std::ostream *out)
{
    *out << change.name;
}

const ItemChange itemChanges[] = {
    {"Renamed", Change::Renamed},
    {"RenamedWithANamesake", Change::RenamedWithANamesake},
    {"Deleted", Change::Deleted},
};

class EmployeeItemsTest : public EmployeeWindowTest,
                          public testing::WithParamInterface<std::tuple<ChosenItem, ItemChange>>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start());
        addQualification(ann, "Server", 13);
    }

    const ChosenItem &chosen() const { return std::get<0>(GetParam()); }
    Change change() const { return std::get<1>(GetParam()).change; }

    QStringList colleaguesSteps() const
    {
        const QString kind = chosen().kind;
        const QString item = chosen().item;
        switch (change()) {
        case Change::Renamed:
            return {"rename-" + kind + ' ' + item + ' ' + chosen().renamed};
        case Change::RenamedWithANamesake:
            return {"rename-" + kind + ' ' + item + ' ' + chosen().renamed, "new-" + kind + ' ' + item};
        case Change::Deleted:
            return {"delete-" + kind + ' ' + item};
        }
        return {};
    }

    /// The colleague acts while the window or dialog shows the item chosen.
    void colleagueActs()
    {
        ComputerProcess colleague(account.dataFolder());
        for (const QString &step : colleaguesSteps())
            ASSERT_EQ(colleague.run(step).outcome, "done") << step.toStdString();
    }

    bool gone() const { return change() == Change::Deleted; }

    /// Presses OK; a dialog that refused stays open, and is cancelled.
    void confirm(QDialog *dialog)
    {
        if (gone())
            prompter.expect(goneMessage(chosen().kind, chosen().item));
        click(dialog, "OKButton");
        if (dialog->isVisible())
            click(dialog, "CancelButton");
    }

    /// Closes the editor afterwards; `unsaved` when something is left to save, which the user gives up.
    void editAnn(bool unsaved, const DialogScripts::Script &script)
    {
        session.gi_CurrentPersonId = ann;
        session.gi_EmployeeEditorTab = Additional;
        dialogs.expect("EditStaff", [&](QDialog *editor) {
            script(editor);
            if (unsaved)
                prompter.expect("Would you like to save the changes for Ann Lee?", Answer::No);
            click(editor, "Command2");
        });
        frame().showModal(Form::EditStaff);
    }

    void choosePrimaryPosition()
    {
        editAnn(gone(), [&](QDialog *editor) {
            choose(editor, "PositionCombo", chosen().item);
            colleagueActs();
            if (gone())
                prompter.expect(goneMessage(chosen().kind, chosen().item));
            click(editor, "Command1");
        });
    }

    void choosePrimaryPositionInTheWizard()
    {
        dialogs.expect("EditStaffnew", [&](QDialog *wizard) {
            type(wizard, "fname", "Cy");
            type(wizard, "LName", "Fox");
            showTab(wizard, Additional);
            choose(wizard, "PositionCombo", chosen().item);
            colleagueActs();
            if (gone())
                prompter.expect(goneMessage(chosen().kind, chosen().item));
            click(wizard, "Command1");
            if (wizard->isVisible())
                press(wizard, Qt::Key_Escape);
        });
        trigger("mnuAddEmployee");
    }

    void addOneQualification()
    {
        editAnn(true, [&](QDialog *editor) {
            dialogs.expect("addqualifications", [&](QDialog *dialog) {
                choose(dialog, "PositionCombo", chosen().item);
                colleagueActs();
                confirm(dialog);
            });
            click(editor, "addqualificationbutton");
        });
    }

    /// The staged qualification goes with the new employee.
    void addOneQualificationInTheWizard()
    {
        dialogs.expect("EditStaffnew", [&](QDialog *wizard) {
            type(wizard, "fname", "Cy");
            type(wizard, "LName", "Fox");
            showTab(wizard, Additional);
            choose(wizard, "PositionCombo", "Cook");
            dialogs.expect("addqualificationstemp", [&](QDialog *dialog) {
                choose(dialog, "PositionCombo", chosen().item);
                colleagueActs();
                confirm(dialog);
            });
            click(wizard, "Command9");
            click(wizard, "Command1");
        });
        trigger("mnuAddEmployee");
    }

    void addOneDesiredShift()
    {
        editAnn(true, [&](QDialog *editor) {
            dialogs.expect("adddesiredshift", [&](QDialog *dialog) {
                choose(dialog, "daycombo", "Monday");
                choose(dialog, "shiftCombo", "Day");
                choose(dialog, "PositionCombo",
                       chosen().kind == QString("position") ? chosen().item : "Cook");
                colleagueActs();
                confirm(dialog);
            });
            click(editor, "adddesiredshiftbutton");
        });
    }

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
};

TEST_P(EmployeeItemsTest, WhatTheUserSavesNamesTheItemChosenAsItIsCalledNow)
{
    switch (chosen().choice) {
    case Choice::PrimaryPosition:
        choosePrimaryPosition();
        break;
    case Choice::WizardPrimaryPosition:
        choosePrimaryPositionInTheWizard();
        break;
    case Choice::Qualification:
        addOneQualification();
        break;
    case Choice::WizardQualification:
        addOneQualificationInTheWizard();
        break;
    case Choice::DesiredShift:
    case Choice::DesiredPosition:
        addOneDesiredShift();
        break;
    }
    QStringList expected;
    for (const QString &row : gone() ? chosen().storedWhenGone : chosen().stored)
        expected += row.arg(chosen().renamed);
    EXPECT_THAT(rows(storedRows(chosen().choice)), ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Colleagues, EmployeeItemsTest,
                         testing::Combine(testing::ValuesIn(chosenItems), testing::ValuesIn(itemChanges)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

class PrimaryPositionRenamedTest : public EmployeeWindowTest
{
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
};

// The editor still shows the old name; the dialog offers the position under its name of now, and writes that.
TEST_F(PrimaryPositionRenamedTest, TheDesiredShiftDialogOffersThePrimaryPositionAsItIsCalledNow)
{
    for (const char *namesake : {"", "new-position Cook"}) {
        SCOPED_TRACE(namesake);
        session.gi_CurrentPersonId = ann;
        session.gi_EmployeeEditorTab = Additional;
        dialogs.expect("EditStaff", [&](QDialog *editor) {
            {
                ComputerProcess colleague(account.dataFolder());
                ASSERT_EQ(colleague.run("rename-position Cook Chef").outcome, "done");
                if (*namesake) {
                    ASSERT_EQ(colleague.run(namesake).outcome, "done");
                }
            }
            EXPECT_EQ(textOf(editor, "PositionCombo"), "Cook");
            dialogs.expect("adddesiredshift", [&](QDialog *dialog) {
                EXPECT_THAT(itemsOf(dialog, "PositionCombo"), ElementsAre("Chef"));
                choose(dialog, "daycombo", "Monday");
                choose(dialog, "shiftCombo", "Day");
                click(dialog, "OKButton");
            });
            click(editor, "adddesiredshiftbutton");
            prompter.expect("Would you like to save the changes for Ann Lee?", Answer::No);
            click(editor, "Command2");
        });
        frame().showModal(Form::EditStaff);
        EXPECT_THAT(rows("SELECT sday, shift, position FROM desiredshift"), ElementsAre("2|Day|Chef"));
        // As it was, for the next round.
        db.DeleteRecs("DELETE FROM desiredshift");
        db.DeleteRecs("DELETE FROM position WHERE title = 'Cook'");
        db.UdateRecs("UPDATE position SET title = 'Cook' WHERE title = 'Chef'");
        db.UdateRecs("UPDATE person SET primpos = 'Cook'");
    }
}

/// A row that exists already for the item chosen, and the question whether to replace it, during which the
/// colleague acts.
struct ReplacedRow
{
    const char *name;
    const char *colleague;
    QStringList rows;
    QStringList told;
    bool beforeTheQuestion = false; ///< The colleague acts before OK instead.
};

class ReplacedRowTest : public EmployeeWindowTest, public testing::WithParamInterface<ReplacedRow>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(start());
        addQualification(ann, "Host", 12, 3);
        addDesiredShift(ann, 2, "Day", "Cook");
        session.gi_CurrentPersonId = ann;
        session.gi_EmployeeEditorTab = Additional;
    }

    /// Answers Yes to the question while the colleague acts, and gives up the dialog if it stays open.
    void replace(QDialog *dialog, const QString &question)
    {
        const auto colleagueActs = [this] {
            ComputerProcess colleague(account.dataFolder());
            for (const QString &step : QString(GetParam().colleague).split("; "))
                ASSERT_EQ(colleague.run(step).outcome, "done") << step.toStdString();
        };
        if (GetParam().beforeTheQuestion) {
            colleagueActs();
            prompter.expect(question, Answer::Yes);
        } else {
            prompter.expect(question, Answer::Yes).meanwhile(colleagueActs);
        }
        for (const QString &text : GetParam().told)
            prompter.expect(text);
        click(dialog, "OKButton");
        if (dialog->isVisible())
            click(dialog, "CancelButton");
    }

    void editAnn(const QString &button, const QString &dialogName, const DialogScripts::Script &script)
    {
        dialogs.expect("EditStaff", [&](QDialog *editor) {
            dialogs.expect(dialogName, script);
            click(editor, button);
            prompter.expect("Would you like to save the changes for Ann Lee?", Answer::No);
            click(editor, "Command2");
        });
        frame().showModal(Form::EditStaff);
    }

    const qint64 ann = addPerson({.lname = "Lee", .fname = "Ann", .primpos = "Cook"});
};

void PrintTo(const ReplacedRow &row, std::ostream *out)
{
    *out << row.colleague;
}

class ReplacedQualificationTest : public ReplacedRowTest
{
};

// The qualification of that position is the one replaced, whatever it is called by then, and only after the
// question, under the name of now.
const ReplacedRow replacedQualifications[] = {
    {"RenamedBeforeTheQuestion", "rename-position Host Greeter", {"Greeter|0"}, {}, true},
    {"Renamed", "rename-position Host Greeter", {"Greeter|0"}, {}},
    {"RenamedWithANamesake", "rename-position Host Greeter; new-position Host", {"Greeter|0"}, {}},
    {"Deleted", "delete-position Host", {}, {goneMessage("position", "Host")}},
};

TEST_P(ReplacedQualificationTest, TheReplacementFollowsThePositionChosen)
{
    editAnn("addqualificationbutton", "addqualifications", [&](QDialog *dialog) {
        choose(dialog, "PositionCombo", "Host");
        replace(dialog, "A qualification entry already exists for this employee and position. Would you like "
                        "to update it?");
    });
    EXPECT_THAT(rows("SELECT position, slevel FROM qualifications"), ElementsAreArray(GetParam().rows));
}

INSTANTIATE_TEST_SUITE_P(Colleagues, ReplacedQualificationTest, testing::ValuesIn(replacedQualifications),
                         [](const auto &info) { return std::string(info.param.name); });

class ReplacedDesiredShiftTest : public ReplacedRowTest
{
};

const ReplacedRow replacedDesiredShifts[] = {
    {"ShiftRenamedBeforeTheQuestion", "rename-shift Day Dusk", {"2|Dusk|Cook"}, {}, true},
    {"ShiftRenamed", "rename-shift Day Dusk", {"2|Dusk|Cook"}, {}},
    {"ShiftRenamedWithANamesake", "rename-shift Day Dusk; new-shift Day", {"2|Dusk|Cook"}, {}},
    {"ShiftDeleted", "delete-shift Day", {}, {goneMessage("shift", "Day")}},
    {"PositionRenamed", "rename-position Cook Chef", {"2|Day|Chef"}, {}},
    {"PositionDeleted", "delete-position Cook", {}, {goneMessage("position", "Cook")}},
};

TEST_P(ReplacedDesiredShiftTest, TheReplacementFollowsTheShiftAndPositionChosen)
{
    editAnn("adddesiredshiftbutton", "adddesiredshift", [&](QDialog *dialog) {
        choose(dialog, "daycombo", "Monday");
        choose(dialog, "shiftCombo", "Day");
        const QString shift = GetParam().beforeTheQuestion ? "Dusk" : "Day";
        replace(dialog,
                "The desired shift for Monday " + shift + " already exists. Would you like to update it?");
    });
    EXPECT_THAT(rows("SELECT sday, shift, position FROM desiredshift"), ElementsAreArray(GetParam().rows));
}

INSTANTIATE_TEST_SUITE_P(Colleagues, ReplacedDesiredShiftTest, testing::ValuesIn(replacedDesiredShifts),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace ombrivel
