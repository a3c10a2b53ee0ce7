// The employee windows hold the position or shift chosen by key while a colleague renames or deletes it, or
// gives its old name to a new item: what the user saves names that item under its name of now, and nothing
// is written for one that has gone.

#include "EmployeeWindowTest.h"
#include "durability/ComputerProcess.h"

namespace ombrivel {
namespace {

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
    EXPECT_THAT(rows(chosen().query), testing::ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Colleagues, EmployeeItemsTest,
                         testing::Combine(testing::ValuesIn(chosenItems), testing::ValuesIn(itemChanges)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace ombrivel
