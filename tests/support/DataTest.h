#pragma once

#include "core/Context.h"
#include "core/Entry.h"
#include "core/KnownItem.h"
#include "core/Person.h"
#include "schedulefiles/Undo.h"
#include "support/Account.h"
#include "support/Printers.h"
#include "support/ScriptedPrompter.h"

#include <gmock/gmock.h>

namespace ombrivel {

using testing::ElementsAre;
using testing::IsEmpty;

/// A day of March 2026. The 1st and the 8th are Sundays, and the tests' today is Monday the 9th.
QDate march(int day);
/// "22:00"
QTime at(const char *clockTime);
/// A name as the user types it into a list's box, whatever the list holds: it is written as it stands.
KnownItem typed(ItemKind kind, const QString &name);

/// For a test's own rows: stores the entry under its own `sname`, as no command can.
qint64 insertEntry(Database &db, const Entry &entry);
/// Makes the schedule of that name the open one, adding it when there is none; "" or blanks leave none open.
void openNamed(Context &context, const QString &name);
/// Takes the undo snapshot of the schedule of that name, as a command on it does.
void SaveUndo(Context &context, DateRange days, const QString &undoLabel, Snapshot way, const QString &sname);

/// A second program on the same data file, as on a colleague's computer.
struct Colleague
{
    explicit Colleague(const Context &ours);

    ScriptedPrompter prompter;
    Context context;
};

/// What a colleague does on another computer to the schedule "Main" that the test has open.
enum class Meanwhile {
    Renamed, ///< It is called "Shop" from now on, and its rows go along.
    Deleted, ///< It is gone with its rows.
};

/// The message of a command that finds "Main" deleted.
extern const QString mainIsGone;

/// A real data file without employees in a fresh account, with the schedule "Main" open on March 9, 2026.
class DataTest : public testing::Test
{
protected:
    DataTest();

    /// Active, and without limits or pay unless the test gives them: `addPerson({.lname = "Lee", .fname =
    /// "Ann"})`.
    qint64 addPerson(const Person &person);
    void addPosition(const QString &title, std::optional<double> baserate = 0,
                     std::optional<int> color = 0xffffff);
    void addShift(const QString &name, const char *start, const char *end);
    void addSection(const QString &name);
    /// Returns its key.
    qint64 addSchedule(const QString &name);
    void addQualification(qint64 personid, const QString &position, double hourlyrate, int slevel = 5);
    void addDesiredShift(qint64 personid, int weekday, const QString &shift, const QString &position);
    void addLeave(qint64 personid, QDate day, const QString &type = "Vacation");
    /// `hours` has a Y or N for each hour of the weekday on which `day` falls.
    void setAvailability(qint64 personid, QDate day, const QString &hours);
    /// In the open schedule unless `more` names another: `addEntry(ann, march(9), "22:00", "06:00", {.shift =
    /// "Night"})`.
    qint64 addEntry(qint64 personid, QDate day, const char *start, const char *end, Entry more = {});

    /// Does it with plain SQL on a connection of its own.
    void colleagueChanges(Meanwhile what);
    /// Runs the command as its menu item, control or button does: behind the edge that first finds the name
    /// that the open schedule has now, or says that it no longer exists and runs nothing (`Frame::attempt`).
    void runAtEdge(const std::function<void()> &command);
    /// Runs `command` at its edge once the colleague has deleted "Main": before it, or behind the question
    /// that begins with `question` (answered Yes) when one is given. The command is to say `mainIsGone`; one
    /// that had begun to write ends with `ScheduleGone`. Returns every row as it was just after the delete.
    QStringList runAfterMainIsDeleted(const std::function<void()> &command, const QString &question = {});
    /// The rows of `sched`, `daynote` and `staffing` under a name that no schedule has, the undo snapshot's
    /// and the unnamed entries' aside.
    QStringList rowsWithoutSchedule();

    /// Each row of a query as its fields joined by "|", with NULL spelled out.
    QStringList rows(const QString &sql, const SqlValues &values = {});
    /// Every row of every table but the options, for showing that nothing has changed.
    QStringList allRows();

    /// Makes the file refuse, say, "UPDATE" on "sched" where `condition` holds, until `allowWrites`.
    void refuseWrites(const QString &statement, const QString &table, const QString &condition = "1");
    void allowWrites();
    /// Makes every read of the table fail.
    void breakTable(const QString &table);

    /// The run becomes a user's with just these rights.
    void becomeUser(std::initializer_list<Right> granted);

    Account account;
    WallTime now{march(9), QTime(10, 0)};
    ScriptedPrompter prompter;
    Context context;
    Database &db = context.db;
    Options &options = context.options;
    Session &session = context.session;
};

/// The text of `ShowNoPermission`.
extern const QString noPermission;
/// How the messages of a failed read and a failed write begin.
inline const QString readFailed = "Error occurred reading the Ombrivel database";
inline const QString writeFailed = "Unable to update database [";
/// The text of `tellOutsideCalendar`.
inline const QString outsideCalendar =
    "Ombrivel keeps days from January 1, 0100 to December 31, 9999 only, and this would need a day outside "
    "them. Nothing was changed.";

} // namespace ombrivel
