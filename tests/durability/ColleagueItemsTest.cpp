// One computer adds, pastes or edits an entry of the shift "Night", the position "Host", the section "Patio"
// and the employee Moreau, and is held just before its write while a colleague renames or deletes one of
// them, or swaps its name with another's. A write takes the names that the items have now; when one has gone
// it writes nothing and says which.
// An edit that left an item as it was loaded does not write it back, so that the colleague's change stands.

#include "durability/ComputerProcess.h"
#include "durability/ShopTest.h"
#include "support/Printers.h"

namespace ombrivel {
namespace {

/// A command on an entry of Friday the 20th, which has no other, or of Saturday the 21st for the paste.
struct ItemCommand
{
    const char *name;
    QStringList setup;
    const char *command;
    const char *day; ///< Whose entries show what it wrote.
};

// "%P" stands for Moreau's key, "%Q" for Nakamura's.
const QStringList aBar = {"day 2026-03-20", "bar Night Host Patio", "use-bar-position"};
const ItemCommand itemCommands[] = {
    {"Add", aBar, "book 05:00 %P", "2026-03-20"},
    {"Paste", aBar + QStringList{"book 05:00 %P", "clip 1", "day 2026-03-21"}, "paste", "2026-03-21"},
    {"EditTheNote", aBar + QStringList{"book 05:00 %P"}, "edit 0", "2026-03-20"},
    {"EditPickingAll",
     {"day 2026-03-20", "bar Breakfast Cook Kitchen", "use-bar-position", "book 05:00 %Q"},
     "edit 0 shift=Night position=Host section=Patio employee=Moreau",
     "2026-03-20"},
};

QString gone(const char *kind, const char *name)
{
    return QString("The %1 '%2' no longer exists; it may have been deleted on another computer.")
        .arg(kind, name);
}

struct ItemCase
{
    const char *command;   ///< Of `itemCommands`.
    const char *colleague; ///< Its steps apart by "; ".
    QStringList told;
    QStringList rows; ///< The day's entries: employee, shift, position, section and note.
};

const QStringList nakamurasAsItWas = {"Nakamura|Breakfast|Cook|Kitchen|"};

const ItemCase itemCases[] = {
    {"Add", "rename-shift Night Late", {}, {"Moreau|Late|Host|Patio|"}},
    {"Add", "delete-shift Night", {gone("shift", "Night")}, {}},
    {"Add", "rename-position Host Greeter", {}, {"Moreau|Night|Greeter|Patio|"}},
    {"Add", "delete-position Host", {gone("position", "Host")}, {}},
    {"Add", "rename-section Patio Terrace", {}, {"Moreau|Night|Host|Terrace|"}},
    {"Add", "delete-section Patio", {gone("section", "Patio")}, {}},
    {"Add", "rename-employee Moreau Morel", {}, {"Morel|Night|Host|Patio|"}},
    {"Add", "fire Moreau", {gone("employee", "Moreau, Dev")}, {}},
    // The key decides, whatever another item is called now.
    {"Add", "swap-shift Night Breakfast", {}, {"Moreau|Breakfast|Host|Patio|"}},
    {"Add", "rename-shift Night Late; new-shift Night", {}, {"Moreau|Late|Host|Patio|"}},
    {"Add", "swap-position Host Cook", {}, {"Moreau|Night|Cook|Patio|"}},
    {"Add", "swap-section Patio Kitchen", {}, {"Moreau|Night|Host|Kitchen|"}},
    {"Add", "delete-shift Night; new-shift Night 21:00 05:00", {gone("shift", "Night")}, {}},

    {"Paste", "rename-shift Night Late", {}, {"Moreau|Late|Host|Patio|"}},
    {"Paste", "delete-shift Night", {gone("shift", "Night")}, {}},
    {"Paste", "rename-position Host Greeter", {}, {"Moreau|Night|Greeter|Patio|"}},
    {"Paste", "delete-position Host", {gone("position", "Host")}, {}},
    {"Paste", "rename-section Patio Terrace", {}, {"Moreau|Night|Host|Terrace|"}},
    {"Paste", "delete-section Patio", {gone("section", "Patio")}, {}},
    {"Paste", "rename-employee Moreau Morel", {}, {"Morel|Night|Host|Patio|"}},
    {"Paste", "fire Moreau", {gone("employee", "Moreau, Dev")}, {}},
    {"Paste", "swap-shift Night Breakfast", {}, {"Moreau|Breakfast|Host|Patio|"}},
    {"Paste", "rename-position Host Greeter; new-position Host", {}, {"Moreau|Night|Greeter|Patio|"}},

    // What the edit left as it was loaded is the colleague's to change: a deleted item's name stays, as in
    // every other entry, and so does a deleted employee.
    {"EditTheNote", "rename-shift Night Late", {}, {"Moreau|Late|Host|Patio|Edited"}},
    {"EditTheNote", "delete-shift Night", {}, {"Moreau|Night|Host|Patio|Edited"}},
    {"EditTheNote", "rename-position Host Greeter", {}, {"Moreau|Night|Greeter|Patio|Edited"}},
    {"EditTheNote", "delete-position Host", {}, {"Moreau|Night|Host|Patio|Edited"}},
    {"EditTheNote", "rename-section Patio Terrace", {}, {"Moreau|Night|Host|Terrace|Edited"}},
    {"EditTheNote", "delete-section Patio", {}, {"Moreau|Night|Host|Patio|Edited"}},
    {"EditTheNote", "rename-employee Moreau Morel", {}, {"Morel|Night|Host|Patio|Edited"}},
    {"EditTheNote", "fire Moreau", {}, {"Moreau|Night|Host|Patio|Edited"}},
    {"EditTheNote", "swap-shift Night Breakfast", {}, {"Moreau|Breakfast|Host|Patio|Edited"}},

    // What it picked from the dialog's lists follows its item.
    {"EditPickingAll", "rename-shift Night Late", {}, {"Moreau|Late|Host|Patio|Edited"}},
    {"EditPickingAll", "delete-shift Night", {gone("shift", "Night")}, nakamurasAsItWas},
    {"EditPickingAll", "rename-position Host Greeter", {}, {"Moreau|Night|Greeter|Patio|Edited"}},
    {"EditPickingAll", "delete-position Host", {gone("position", "Host")}, nakamurasAsItWas},
    {"EditPickingAll", "rename-section Patio Terrace", {}, {"Moreau|Night|Host|Terrace|Edited"}},
    {"EditPickingAll", "delete-section Patio", {gone("section", "Patio")}, nakamurasAsItWas},
    {"EditPickingAll", "rename-employee Moreau Morel", {}, {"Morel|Night|Host|Patio|Edited"}},
    {"EditPickingAll", "fire Moreau", {gone("employee", "Moreau, Dev")}, nakamurasAsItWas},
    {"EditPickingAll", "swap-shift Night Breakfast", {}, {"Moreau|Breakfast|Host|Patio|Edited"}},
    {"EditPickingAll", "swap-position Host Cook", {}, {"Moreau|Night|Cook|Patio|Edited"}},
    {"EditPickingAll",
     "rename-section Patio Terrace; new-section Patio",
     {},
     {"Moreau|Night|Host|Terrace|Edited"}},
    // A shift deleted and made again under its name is a new one.
    {"EditPickingAll", "delete-shift Night; new-shift Night", {gone("shift", "Night")}, nakamurasAsItWas},
};

void PrintTo(const ItemCase &itemCase, std::ostream *out)
{
    *out << itemCase.command << " while a colleague does " << itemCase.colleague;
}

const ItemCommand &commandOf(const ItemCase &itemCase)
{
    return *std::ranges::find_if(itemCommands, [&](const ItemCommand &command) {
        return QLatin1String(command.name) == QLatin1String(itemCase.command);
    });
}

class ColleagueItemsTest : public ShopTest, public testing::WithParamInterface<ItemCase>
{
protected:
    ColleagueItemsTest()
        : ShopTest(14)
    {}

    QString withKeys(QString command)
    {
        const auto keyOf = [&](const char *lname) {
            return QString::number(context.db.readNumber(
                "SELECT personid FROM person WHERE lname = ? ORDER BY personid", {lname}));
        };
        return command.replace("%P", keyOf("Moreau")).replace("%Q", keyOf("Nakamura"));
    }

    QStringList entriesOn(const QString &day)
    {
        return context.db.readTexts(
            "SELECT lname || '|' || ifnull(shift, '') || '|' || ifnull(position, '') || '|' || "
            "ifnull(section, '') || '|' || ifnull(comment, '') FROM sched WHERE sname = 'Main' AND sday = ? "
            "ORDER BY schedid",
            {day});
    }
};

TEST_P(ColleagueItemsTest, TheWriteTakesTheNamesOfNowAndWritesNothingForAnItemThatHasGone)
{
    const ItemCase &itemCase = GetParam();
    const ItemCommand &command = commandOf(itemCase);
    ComputerProcess computer(account.dataFolder());
    ComputerProcess colleague(account.dataFolder());
    for (const QString &step : command.setup)
        ASSERT_EQ(computer.run(withKeys(step)).outcome, "done") << step.toStdString();

    ASSERT_TRUE(computer.holdAtWrite(withKeys(command.command)).held) << "the command wrote nothing";
    for (const QString &step : QString(itemCase.colleague).split("; "))
        EXPECT_EQ(colleague.run(step).outcome, "done") << step.toStdString();
    const Reply reply = computer.go();

    EXPECT_EQ(reply.told(), itemCase.told);
    EXPECT_EQ(reply.outcome, itemCase.told.isEmpty() ? "done" : "refused");
    EXPECT_EQ(entriesOn(command.day), itemCase.rows);
    EXPECT_EQ(integrityOf(context.db), "ok");
}

std::string itemCaseName(const testing::TestParamInfo<ItemCase> &info)
{
    QStringList words = {info.param.command};
    for (const QString &step : QString(info.param.colleague).split("; "))
        words += step.split(' ').mid(0, 2);
    return words.join('_').remove('-').toStdString();
}

INSTANTIATE_TEST_SUITE_P(AddPasteEdit, ColleagueItemsTest, testing::ValuesIn(itemCases), itemCaseName);

/// An edit of the note alone, held just before its write while a colleague gives the entry to another
/// employee, leaves him on it under his own name.
class ColleagueEmployeeTest : public ColleagueItemsTest
{
protected:
    QStringList editTheNoteWhileAColleagueGivesTheEntryTo(const QString &setup, const QString &employee)
    {
        ComputerProcess computer(account.dataFolder());
        ComputerProcess colleague(account.dataFolder());
        for (const QString &step : aBar + QStringList{setup})
            EXPECT_EQ(computer.run(withKeys(step)).outcome, "done") << step.toStdString();
        EXPECT_TRUE(computer.holdAtWrite("edit 0").held);
        EXPECT_EQ(colleague.run("day 2026-03-20").outcome, "done");
        EXPECT_EQ(colleague.run("edit 0 employee=" + employee).outcome, "done");
        const Reply reply = computer.go();
        EXPECT_EQ(reply.told(), QStringList());
        EXPECT_EQ(reply.outcome, "done");
        return entriesOn("2026-03-20");
    }
};

TEST_F(ColleagueEmployeeTest, AnOpenSlotGivenToAnEmployee)
{
    EXPECT_EQ(editTheNoteWhileAColleagueGivesTheEntryTo("add 05:00", "Moreau"),
              QStringList{"Moreau|Night|Host|Patio|Edited"});
}

TEST_F(ColleagueEmployeeTest, AnEntryGivenToAnotherEmployee)
{
    EXPECT_EQ(editTheNoteWhileAColleagueGivesTheEntryTo("book 05:00 %P", "Nakamura"),
              QStringList{"Nakamura|Night|Host|Patio|Edited"});
}

/// The employee editor, which shows Moreau, Dev while a colleague changes him, writes only what its user
/// changed, and asks about a rename under the name that he has now.
TEST_F(ColleagueItemsTest, TheEditorWritesOnlyWhatItsUserChanged)
{
    const struct
    {
        const char *edit;
        const char *colleague;
        bool atQuestion; ///< The colleague acts while the editor asks, else before its Save.
        QStringList asked;
        const char *stored; ///< Last and first name, city and phone.
    } cases[] = {
        {"fname=Devon",
         "lname=Morel",
         false,
         {"You have changed the name from Dev Morel to Devon Morel is this what you want to do?"},
         "Morel|Devon|Lille|555-0100"},
        {"city=Lyon", "phone=555-0199", false, {}, "Moreau|Dev|Lyon|555-0199"},
        {"fname=Devon",
         "lname=Morel",
         true,
         {"You have changed the name from Dev Moreau to Devon Moreau is this what you want to do?",
          "You have changed the name from Dev Morel to Devon Morel is this what you want to do?"},
         "Morel|Devon|Lille|555-0100"},
    };
    for (const auto &[edit, colleagueEdit, atQuestion, asked, stored] : cases) {
        SCOPED_TRACE(edit + QString(" while a colleague types ") + colleagueEdit);
        const qint64 dev = context.db.readNumber(
            "SELECT personid FROM person WHERE fname = 'Dev' OR fname = 'Devon' ORDER BY personid");
        context.db.UdateRecs("UPDATE person SET lname = 'Moreau', fname = 'Dev', city = 'Lille', phone = "
                             "'555-0100' WHERE personid = ?",
                             {dev});
        ComputerProcess computer(account.dataFolder());
        ComputerProcess colleague(account.dataFolder());
        const QString command = "edit-employee Moreau " + QString(edit);
        const Reply held = atQuestion ? computer.holdAtQuestion(1, command) : computer.hold(command);
        ASSERT_TRUE(held.held);
        EXPECT_EQ(colleague.run("edit-employee Moreau " + QString(colleagueEdit)).outcome, "done");
        const Reply reply = computer.go();
        EXPECT_EQ(reply.outcome, "done");
        EXPECT_EQ(held.linesOf("asked") + reply.linesOf("asked"), asked);
        EXPECT_EQ(
            context.db.readTexts("SELECT lname || '|' || fname || '|' || city || '|' || phone FROM person "
                                 "WHERE personid = ?",
                                 {dev}),
            QStringList{stored});
    }
}

/// The employee editor, held just before it saves a rename, while a colleague deletes the employee.
TEST_F(ColleagueItemsTest, TheEditorSaysThatAColleagueHasDeletedTheEmployee)
{
    ComputerProcess computer(account.dataFolder());
    ComputerProcess colleague(account.dataFolder());
    ASSERT_TRUE(computer.holdAtWrite("rename-employee Moreau Morel").held);
    EXPECT_EQ(colleague.run("fire Moreau").outcome, "done");
    const Reply reply = computer.go();
    EXPECT_EQ(reply.told(), QStringList{gone("employee", "Moreau, Dev")});
    EXPECT_EQ(reply.outcome, "refused");
    EXPECT_EQ(context.db.readNumber("SELECT count(*) FROM person WHERE lname IN ('Moreau', 'Morel')"), 1)
        << "only Moreau, Hana should be left";
}

} // namespace
} // namespace ombrivel
