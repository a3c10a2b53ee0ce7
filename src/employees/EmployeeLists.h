#pragma once

#include "core/KnownItem.h"
#include "employees/LeaveRuns.h"
#include "platform/SqlValue.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace ombrivel {

class Database;
struct Context;
struct EmployeeRecord;

/// A position that an employee may work besides the primary one.
struct Qualification
{
    qint64 qualid = 0;
    QString position;
    std::optional<int> slevel;
    std::optional<Money> hourlyrate;
};

struct DesiredShift
{
    qint64 id = 0;
    int sday = 0; ///< 1 = Sunday to 7 = Saturday.
    QString shift;
    QString position;
};

/// A qualification as the user chose it: the position is held by key until it is written.
struct QualificationChoice
{
    KnownItem position;
    std::optional<int> slevel;
    std::optional<Money> hourlyrate;
};

/// A desired shift as the user chose it.
struct DesiredShiftChoice
{
    int sday = 0;
    KnownItem shift{ItemKind::Shift};
    KnownItem position;
};

/// The qualifications, desired shifts and leave of one employee. Every change is written at once: into the
/// data file for a stored employee, and into this connection's own staging tables for one who is being added.
///
/// The `add` functions check their input and ask before they replace a row. They answer false while the user
/// still has something to correct. They write the names that the chosen items have then; when one has gone
/// they write nothing and say so, once their transaction has ended.
class EmployeeLists
{
public:
    static EmployeeLists stored(Context &context, qint64 personid) { return {context, personid, false}; }
    /// Call `resetStagedLists` first.
    static EmployeeLists staged(Context &context) { return {context, 0, true}; }

    bool isStaged() const { return m_staged; }
    /// 0 for the one who is being added.
    qint64 personid() const { return m_personid; }

    /// By position.
    std::vector<Qualification> qualifications() const;
    /// `primaryPosition` under its name of now.
    bool addQualification(const QualificationChoice &qualification, const QString &primaryPosition) const;
    void deleteQualification(qint64 qualid) const;

    /// By weekday.
    std::vector<DesiredShift> desiredShifts() const;
    /// The primary position, and then those of the qualifications, each as the item of that name.
    std::vector<KnownItem> desirablePositions(const QString &primaryPosition) const;
    bool addDesiredShift(const DesiredShiftChoice &wish) const;
    void deleteDesiredShift(qint64 id) const;

    /// From a year before the current day to a year after it.
    std::vector<LeaveRun> leave() const;
    /// A day that has leave already keeps it.
    bool addLeave(DateRange days, const QString &type) const;
    void deleteleavedays(DateRange days) const;
    /// Also the days that `leave` does not list.
    void deleteAllLeave() const;

private:
    EmployeeLists(Context &context, qint64 personid, bool staged)
        : m_context(&context)
        , m_personid(personid)
        , m_staged(staged)
    {}

    Database &db() const;
    QString table(const QString &storedName) const;
    void deleteRows(const QString &storedName, const QString &condition, SqlValues values) const;
    std::optional<QString> fullName() const;
    /// The name that the item has now; nothing, after the message, when it has gone. Within a transaction
    /// the message waits for its end.
    std::optional<QString> nameNow(const KnownItem &item) const;

    Context *m_context;
    qint64 m_personid;
    bool m_staged;
};

/// Gives this connection empty staging tables. They hide the data file's tables of the same names, which
/// every computer would share.
void resetStagedLists(Database &db);

/// Moves all staged rows to the employee, within the caller's transaction.
void adoptStagedLists(Database &db, const EmployeeRecord &employee);

} // namespace ombrivel
