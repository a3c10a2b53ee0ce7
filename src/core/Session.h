#pragma once

#include "core/Week.h"

#include <QString>

#include <optional>
#include <vector>

namespace ombrivel {

inline const QString gs_ShortDateFormat = QStringLiteral("short date");
inline const QString gs_DailyCaptionDateFormat = QStringLiteral("dddd mmm dd, yyyy");
inline constexpr int gi_SpinMinuteStep = 5;

/// What Edit > Undo would bring back.
struct UndoSnapshot
{
    QString label;
    QString gs_UndoSchedule;      ///< Its name when the snapshot was taken.
    qint64 gl_UndoScheduleId = 0; ///< Its key in `schedname`: the rows go back under the name it has then.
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
    QString gs_CurrentSchedule; ///< "" while none is open.
    /// The open schedule's key in `schedname`, which another computer's rename leaves as it is.
    /// `lookUpOpenSchedule` keeps the two in step; a name set alone is looked up by that name.
    qint64 gl_CurrentScheduleId = 0;
    QString gs_KeyedSchedule; ///< The name under which `gl_CurrentScheduleId` was last found.
    /// Set when the open schedule was found renamed on another computer, until the frame shows the new name.
    bool gb_ScheduleRenamed = false;
    /// Set when it was found deleted, until the frame has offered the schedule chooser.
    bool gb_ScheduleVanished = false;
    bool gb_ScheduleChanged = false;
    std::optional<UndoSnapshot> undo; ///< The Undo item is shown exactly while there is one.
    bool gb_DailyLoadedOnce = false;

    qint64 gi_CurrentPersonId = 0;
    bool gb_EmployeesChanged = false;
    QString gs_EmployeeListSort = QStringLiteral("lname");
    int gi_EmployeeEditorTab = 0;

    bool hasOpenSchedule() const { return !gs_CurrentSchedule.trimmed().isEmpty(); }

    /// The open schedule's key; 0 when none is open or its name was set without one.
    qint64 openScheduleKey() const
    {
        return gs_KeyedSchedule == gs_CurrentSchedule ? gl_CurrentScheduleId : 0;
    }

    /// Makes the schedule with that key and name the open one; a key of 0 and "" leave none open.
    void setOpenSchedule(qint64 id, const QString &name)
    {
        gs_CurrentSchedule = name;
        gl_CurrentScheduleId = id;
        gs_KeyedSchedule = name;
    }
};

} // namespace ombrivel
