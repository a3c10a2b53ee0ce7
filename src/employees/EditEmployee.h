#pragma once

#include "core/KnownItem.h"
#include "employees/EmployeeRecord.h"
#include "employees/WeekAvailability.h"

namespace ombrivel {

struct Context;

/// What the user has touched since the record was loaded or saved. Only that is written, so a colleague's
/// change to the rest stands.
struct EmployeeChanges
{
    bool lb_NameChanged = false;
    bool lb_DatesChanged = false;
    bool lb_OtherChanged = false;
    bool lb_AvailChanged = false;

    bool any() const { return lb_NameChanged || lb_DatesChanged || lb_OtherChanged || lb_AvailChanged; }
};

/// A stored employee as edited.
struct EmployeeEdit
{
    EmployeeRecord record;
    WeekAvailability availability;
    EmployeeChanges changes;
    /// The employee as the editor showed him when it loaded or last saved him. Only what differs from it is
    /// written.
    EmployeeRecord shown;
    WeekAvailability shownAvailability;
    /// The primary position chosen, held by key: a change of it writes the name that the position has then.
    /// One of key 0 leaves `record.primpos` as it stands.
    KnownItem primaryPosition;
};

/// Checks the edit, asks before a rename, and then stores all of it or nothing: the fields that the user
/// changed, over the employee as he is stored now. The question names him so. A new name is carried into
/// the open schedule, but into no other.
SaveResult saveEmployee(Context &context, const EmployeeEdit &edit);

/// Stores the path of the employee's picture, "" for none. False, after a message, when that was refused.
bool storePicturePath(Context &context, const KnownEmployee &employee, const QString &path);

/// Says that the employee whom the editor was to load or save, under the name that it showed, has gone.
void reportMissingEmployee(const Context &context, const KnownEmployee &employee);

} // namespace ombrivel
