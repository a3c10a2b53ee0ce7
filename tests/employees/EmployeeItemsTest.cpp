// The employee windows hold the position or shift chosen by key while a colleague renames or deletes it, or
// gives its old name to a new item: what the user saves names that item under its name of now, and nothing
// is written for one that has gone.

#include "EmployeeWindowTest.h"
#include "durability/ComputerProcess.h"

namespace ombrivel {
namespace {

using testing::ElementsAreArray;

enum class Choice { PrimaryPosition, WizardPrimaryPosition, Qualification, DesiredShift, DesiredPosition };

/// What the user chooses, before the colleague acts on it, and where it is stored.
struct ChosenItem
{
    const char *name;
    Choice choice;
    const char *kind; ///< "position" or "shift".
    const char *item;
    const char *renamed; ///< By the colleague.
    const char *query;
    /// The query's rows with `%1` for the item's name as written; none when nothing is.
    QStringList stored;
    QStringList storedWhenGone;
};

const ChosenItem chosenItems[] = {
    {"PrimaryPosition",
     Choice::PrimaryPosition,
     "position",
     "Host",
     "Greeter",
     "SELECT primpos FROM person WHERE lname = 'Lee'",
     {"%1"},
     {"Cook"}},
    {"WizardPrimaryPosition",
     Choice::WizardPrimaryPosition,
     "position",
     "Host",
     "Greeter",
     "SELECT primpos FROM person WHERE lname = 'Fox'",
     {"%1"},
     {}},
    {"Qualification",
     Choice::Qualification,
     "position",
     "Host",
     "Greeter",
     "SELECT lname, position FROM qualifications",
     {"Lee|%1"},
     {}},
    {"DesiredShift",
     Choice::DesiredShift,
     "shift",
     "Day",
     "Dusk",
     "SELECT sday, shift, position FROM desiredshift",
     {"2|%1|Cook"},
     {}},
    {"DesiredPosition",
     Choice::DesiredPosition,
     "position",
     "Cook",
     "Chef",
     "SELECT sday, shift, position FROM desiredshift",
     {"2|Day|%1"},
     {}},
};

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
    void SetUp() override { ASSERT_TRUE(start()); }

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
            prompter.expect(
                QString("The %1 '%2' no longer exists; it may have been deleted on another computer.")
                    .arg(chosen().kind, chosen().item));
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
                prompter.expect("The position 'Host' no longer exists; it may have been deleted on another "
                                "computer.");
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
                prompter.expect("The position 'Host' no longer exists; it may have been deleted on another "
                                "computer.");
            click(wizard, "Command1");
            if (wizard->isVisible())
                press(wizard, Qt::Key_Escape);
        });
        trigger("mnuAddEmployee");
    }

    void addQualification()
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

    void addDesiredShift()
    {
        editAnn(true, [&](QDialog *editor) {
            dialogs.expect("adddesiredshift", [&](QDialog *dialog) {
                choose(dialog, "daycombo", "Monday");
                choose(dialog, "shiftCombo", "Day");
                choose(dialog, "PositionCombo", "Cook");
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
        addQualification();
        break;
    case Choice::DesiredShift:
    case Choice::DesiredPosition:
        addDesiredShift();
        break;
    }
    QStringList expected;
    for (const QString &row : gone() ? chosen().storedWhenGone : chosen().stored)
        expected += row.arg(chosen().renamed);
    EXPECT_THAT(rows(chosen().query), ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Colleagues, EmployeeItemsTest,
                         testing::Combine(testing::ValuesIn(chosenItems), testing::ValuesIn(itemChanges)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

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

QString goneText(const char *kind, const char *name)
{
    return QString("The %1 '%2' no longer exists; it may have been deleted on another computer.")
        .arg(kind, name);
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
    {"Deleted", "delete-position Host", {}, {goneText("position", "Host")}},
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
    {"ShiftDeleted", "delete-shift Day", {}, {goneText("shift", "Day")}},
    {"PositionRenamed", "rename-position Cook Chef", {"2|Day|Chef"}, {}},
    {"PositionDeleted", "delete-position Cook", {}, {goneText("position", "Cook")}},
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
