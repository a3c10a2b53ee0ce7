#include "support/WindowTest.h"
#include "widgets/RowGrid.h"

namespace ombrivel {
namespace {

class EmployeeListDialogTest : public WindowTest
{
protected:
    /// Works the list, and closes it by Esc.
    void inList(const std::function<void(QDialog *, RowGrid *)> &work,
                const QString &command = "mnuEmployeeS")
    {
        dialogs.expect("PersonListFrm", [&](QDialog *list) {
            auto *grid = find<RowGrid>(list, "Grid1");
            work(list, grid);
            press(grid, Qt::Key_Escape);
        });
        trigger(command);
    }
};

TEST_F(EmployeeListDialogTest, ListsEverybodyAndShowsANewEmployeeAtOnce)
{
    addPerson({.lname = "Ortiz", .fname = "Bo", .primpos = "Cook"});
    addPerson({.lname = "de Vries", .fname = "Cy", .active = false});
    db.InsertRecs("INSERT INTO person (lname, fname, primpos, active) VALUES ('Lee', 'Ann', NULL, NULL)");
    ASSERT_TRUE(start());

    inList(
        [&](QDialog *list, RowGrid *grid) {
            EXPECT_THAT(rowsOf(list, "Grid1"),
                        ElementsAre("de Vries|Cy||Inactive", "Lee|Ann|None Assigned|Inactive",
                                    "Ortiz|Bo|Cook|Active"));
            clickRow(grid, 2);
            press(grid, Qt::Key_Return); // Presses no button.

            dialogs.expect("EditStaffnew", [&](QDialog *wizard) {
                addPerson({.lname = "Adams", .fname = "Di"});
                wizard->reject();
            });
            click(list, "addbutton");
            EXPECT_EQ(grid->text(0, 0), "Adams");
            EXPECT_EQ(grid->currentRow(), 0);
        },
        "people");
}

TEST_F(EmployeeListDialogTest, EditOpensTheRowsOwnEmployeeAndKeepsTheRow)
{
    const qint64 nameless = addPerson({});
    addPerson({.lname = "Lee", .fname = "Ann"});
    const qint64 namesake = addPerson({.lname = "Lee", .fname = "Ann"});
    ASSERT_TRUE(start());
    const auto expectEditorOn = [&](qint64 personid) {
        dialogs.expect("EditStaff", [=, this](QDialog *editor) {
            EXPECT_EQ(session.gi_CurrentPersonId, personid);
            db.UdateRecs("UPDATE person SET primpos = 'Host' WHERE personid = ?", {personid});
            editor->reject();
        });
    };

    inList([&](QDialog *list, RowGrid *grid) {
        expectEditorOn(nameless);
        click(list, "editbutton");
        expectEditorOn(namesake);
        doubleClickRow(grid, 2);
        EXPECT_THAT(rowsOf(list, "Grid1"),
                    ElementsAre("||Host|Active", "Lee|Ann||Active", "Lee|Ann|Host|Active"));
        EXPECT_EQ(grid->currentRow(), 2);

        db.DeleteRecs("DELETE FROM person WHERE personid = ?", {namesake});
        prompter.expect("No personnel found by the name Lee, Ann");
        click(list, "editbutton");
        click(list, "deletebutton");
        EXPECT_EQ(grid->rowCount(), 2);
    });
}

TEST_F(EmployeeListDialogTest, DeletesDownToTheBlankRowAndTheDailyListFollows)
{
    addPerson({.lname = "Lee", .fname = "Ann"});
    addPerson({.lname = "Ortiz", .fname = "Bo"});
    ASSERT_TRUE(start());

    inList([&](QDialog *list, RowGrid *grid) {
        clickRow(grid, 1);
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            prompter.expect("Are you sure you want to delete Bo Ortiz ?", answer);
            click(list, "deletebutton");
        }
        EXPECT_THAT(rows("SELECT lname FROM person"), ElementsAre("Lee"));
        EXPECT_THAT(rowsOf(child(Form::dailyflexgrid), "lstlist"),
                    ElementsAre("**Unassigned**|", "Lee, Ann|"));

        prompter.expect("Are you sure you want to delete Ann Lee ?", Answer::Yes);
        click(list, "deletebutton");
        EXPECT_THAT(rowsOf(list, "Grid1"), ElementsAre("|||"));
        prompter.expect("There are no employees.");
        click(list, "deletebutton");
        prompter.expect("There are no employees to edit.");
        click(list, "editbutton");
    });
}

} // namespace
} // namespace ombrivel
