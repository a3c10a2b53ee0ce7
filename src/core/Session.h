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
    QString gs_UndoSchedule;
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
    bool gb_ScheduleChanged = false;
    std::optional<UndoSnapshot> undo; ///< The Undo item is shown exactly while there is one.
    bool gb_DailyLoadedOnce = false;

    qint64 gi_CurrentPersonId = 0;
    bool gb_EmployeesChanged = false;
    QString gs_EmployeeListSort = QStringLiteral("lname");
    int gi_EmployeeEditorTab = 0;

    bool hasOpenSchedule() const { return !gs_CurrentSchedule.trimmed().isEmpty(); }
};

} // namespace ombrivel
