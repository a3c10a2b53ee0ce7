#pragma once

#include "core/Week.h"

#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace ombrivel {

inline const QString gs_ShortDateFormat = QStringLiteral("short date");
inline const QString gs_DailyCaptionDateFormat = QStringLiteral("dddd mmm dd, yyyy");
inline constexpr int gi_SpinMinuteStep = 5;

/// A schedule as something that names it for later knows it: by its key in `schedname`, which a rename on
/// another computer leaves as it is, and the name under which it was last seen, for messages.
struct KnownSchedule
{
    qint64 id = 0;
    QString name;

    friend bool operator==(const KnownSchedule &, const KnownSchedule &) = default;
};

/// What Edit > Undo would bring back.
struct UndoSnapshot
{
    QString label;
    KnownSchedule schedule; ///< The rows go back under the name that it has then.
    QDate gs_UndoFrom;
    QDate gs_UndoTo;
    std::vector<qint64> schedids; ///< Our rows: other computers keep snapshots under the same name.
};

/// What one run of the program knows and no table holds.
struct Session
{
    qint64 gl_NumRun = 0; ///< Starts by this user; 1 on the first.
    QString gs_VersionText;
    QString gs_DefaultDataFolder;
    QString gs_DataLocation;
    QString gs_DBPath;

    /// Set before a forced stop: the exit then saves nothing.
    bool gb_Quitting = false;
    bool gb_PasswordOK = true;

    QDate gdt_CurrentDate;
    /// Set when the open schedule was found renamed on another computer, until the frame shows the new name.
    bool gb_ScheduleRenamed = false;
    /// Set when it was found deleted, until the frame has offered the schedule chooser.
    bool gb_ScheduleVanished = false;
    bool gb_ScheduleChanged = false;
    std::optional<UndoSnapshot> undo; ///< The Undo item is shown exactly while there is one.
    bool gb_DailyLoadedOnce = false;

    /// The positions, shifts and sections (by the number of their `ItemKind`) and the employees (as
    /// `deletedEmployee`) that this run has deleted, by key, so that a message about one that a window still
    /// names does not say that another computer may have deleted it.
    std::set<std::pair<int, qint64>> deletedHere;
    static constexpr int deletedEmployee = -1;

    qint64 gi_CurrentPersonId = 0;
    bool gb_EmployeesChanged = false;
    QString gs_EmployeeListSort = QStringLiteral("lname");
    int gi_EmployeeEditorTab = 0;

    /// The open schedule, or none. Only opening, creating, renaming, Save As and closing set it; the lookups
    /// of `core/OpenSchedule` give it the name that another computer's rename gave it. Nothing else knows the
    /// open schedule by a name of its own.
    const std::optional<KnownSchedule> &openSchedule() const { return m_openSchedule; }
    bool hasOpenSchedule() const { return m_openSchedule.has_value(); }
    /// The name under which it was last seen; "" while none is open. A write takes its name from
    /// `ScheduleWrite` instead.
    QString openScheduleName() const { return m_openSchedule ? m_openSchedule->name : QString(); }
    /// Its key; 0 while none is open.
    qint64 openScheduleKey() const { return m_openSchedule ? m_openSchedule->id : 0; }

    void setOpenSchedule(const KnownSchedule &schedule)
    {
        Q_ASSERT(schedule.id != 0);
        m_openSchedule = schedule;
    }
    void closeSchedule() { m_openSchedule.reset(); }

private:
    std::optional<KnownSchedule> m_openSchedule;
};

} // namespace ombrivel
