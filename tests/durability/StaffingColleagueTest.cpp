#include "durability/ComputerProcess.h"
#include "durability/ShopTest.h"

#include <gmock/gmock.h>

namespace ombrivel {
namespace {

/// A colleague's change to the shift "Dinner" or the position "Cook" while a number typed into their row of
/// the staffing window is about to be stored.
struct ItemChange
{
    const char *name;
    const char *colleague; ///< Its steps, apart by "; ".
    QStringList told;
    QStringList levels; ///< Of Dinner's or Cook's row on Monday, under whatever names they have now.
};

void PrintTo(const ItemChange &change, std::ostream *out)
{
    *out << change.colleague;
}

const ItemChange itemChanges[] = {
    {"RenamedShift", "rename-shift Dinner Supper", {}, {"Supper|Cook|4"}},
    {"RenamedPosition", "rename-position Cook Chef", {}, {"Dinner|Chef|4"}},
    // The row's shift keeps the number, whatever item has its former name now.
    {"RenamedWithANamesake",
     "rename-shift Dinner Supper; new-shift Dinner 15:00 23:00",
     {},
     {"Supper|Cook|4"}},
    {"Swapped", "rename-shift Dinner Supper; rename-shift Breakfast Dinner", {}, {"Supper|Cook|4"}},
    {"DeletedShift",
     "delete-shift Dinner",
     {"The number of employees needed for the shift 'Dinner' in the position 'Cook' was not kept. The shift "
      "'Dinner' no longer exists; it may have been deleted on another computer."},
     {}},
    {"DeletedPosition",
     "delete-position Cook",
     {"The number of employees needed for the shift 'Dinner' in the position 'Cook' was not kept. The "
      "position 'Cook' no longer exists; it may have been deleted on another computer."},
     {}},
};

class StaffingColleagueTest : public ShopTest, public testing::WithParamInterface<ItemChange>
{
protected:
    StaffingColleagueTest()
        : ShopTest(7)
    {}
};

TEST_P(StaffingColleagueTest, ANumberFollowsItsShiftAndPositionByKeyOrIsNotKept)
{
    const ItemChange &change = GetParam();
    Reply reply;
    {
        ComputerProcess computer(account.dataFolder());
        ComputerProcess other(account.dataFolder());
        ASSERT_TRUE(computer.holdAtWrite("staffing 4").held);
        for (const QString &step : QString(change.colleague).split("; "))
            ASSERT_EQ(other.run(step).outcome, "done") << step.toStdString();
        reply = computer.go();
    }
    EXPECT_EQ(reply.told(), change.told);
    EXPECT_EQ(reply.outcome, change.told.isEmpty() ? "done" : "refused");
    EXPECT_EQ(context.db.readTexts("SELECT shift || '|' || position || '|' || numreq FROM staffing "
                                   "WHERE sname = 'Main' AND sday = 2 AND shift IN ('Dinner', 'Supper') "
                                   "AND position IN ('Cook', 'Chef') ORDER BY rowid"),
              change.levels);
    EXPECT_EQ(integrityOf(context.db), "ok");
}

INSTANTIATE_TEST_SUITE_P(Changes, StaffingColleagueTest, testing::ValuesIn(itemChanges),
                         [](const testing::TestParamInfo<ItemChange> &info) { return info.param.name; });

} // namespace
} // namespace ombrivel
