#include "employees/EditEmployee.h"

#include "core/Context.h"
#include "core/OpenSchedule.h"
#include "core/Person.h"
#include "employees/EmployeeRights.h"

namespace ombrivel {

namespace {

bool renames(const EmployeeEdit &edit)
{
    return edit.changes.lb_NameChanged
           && (edit.record.lname != edit.ls_LoadedLName || edit.record.fname != edit.ls_LoadedFName);
}

bool acceptsName(Context &context, const EmployeeEdit &edit)
{
    const EmployeeRecord &record = edit.record;
    if (edit.changes.lb_NameChanged && record.lname.isEmpty() && record.fname.isEmpty()) {
        context.prompter.inform("You need to enter a first name or a last name.");
        return false;
    }
    if (!renames(edit))
        return true;

    const QString name = record.fname + ' ' + record.lname;
    if (isNameTaken(context.db, record)) {
        context.prompter.inform("A person with the name '" + name + "' already exists.");
        return false;
    }
    return context.prompter.confirm("You have changed the name from " + edit.ls_LoadedFName + ' '
                                        + edit.ls_LoadedLName + " to " + name
                                        + " is this what you want to do?",
                                    Icon::None);
}

void writeName(Context &context, const EmployeeRecord &record)
{
    const QString lname = SqlQuote(record.lname);
    const QString fname = SqlQuote(record.fname);
    for (const QString table : {"person", "availability", "qualifications"}) {
        context.db.UdateRecs("UPDATE " + table + " SET lname = ?, fname = ? WHERE personid = ?",
                             {lname, fname, record.personid});
    }
    // Under the name that the open schedule has now; none, when another computer has deleted it, which is no
    // reason to keep the employee's new name.
    const std::optional<KnownSchedule> &open = context.session.openSchedule();
    if (open && findSchedule(context.db, open->id)) {
        ScheduleWrite write(context);
        write.update("UPDATE sched SET lname = ?, fname = ? WHERE personid = ? AND sname = :sname",
                     {lname, fname, record.personid});
        write.commit();
    }
    context.db.UdateRecs("UPDATE employeeleave SET fullname = ? WHERE personid = ?",
                         {lname + ", " + fname, record.personid});
}

/// False when a colleague has deleted the employee meanwhile.
bool write(Context &context, const EmployeeEdit &edit)
{
    Transaction transaction(context.db);
    if (!readPerson(context.db, edit.record.personid))
        return false;
    if (renames(edit))
        writeName(context, edit.record);
    if (edit.changes.lb_DatesChanged)
        writeDates(context.db, edit.record, context.today());
    if (edit.changes.lb_OtherChanged)
        writeDetails(context.db, edit.record);
    if (edit.changes.lb_AvailChanged)
        SaveAvailability(context.db, edit.record, edit.availability);
    transaction.commit();
    return true;
}

SaveResult checkAndWrite(Context &context, const EmployeeEdit &edit)
{
    if (!acceptsName(context, edit))
        return {};
    if (const auto fault = findDateFault(edit.record); fault && edit.changes.lb_DatesChanged) {
        if (fault->field == CheckedField::EndDate)
            context.prompter.warn(fault->message);
        else
            context.prompter.inform(fault->message);
        return {.toCorrect = fault->field};
    }
    if (edit.changes.any() && !write(context, edit)) {
        reportMissingEmployee(
            context, {edit.record.personid, listedEmployeeName(edit.ls_LoadedLName, edit.ls_LoadedFName)});
        return {};
    }
    return {.saved = true};
}

} // namespace

SaveResult saveEmployee(Context &context, const EmployeeEdit &edit)
{
    if (!requireChangeEmployees(context))
        return {};
    try {
        return checkAndWrite(context, edit);
    } catch (const ReadFailure &) {
        context.prompter.critical("Unable to update the employee information [Edit Statff].");
        return {};
    } catch (const ReportedFailure &) {
        return {};
    }
}

bool storePicturePath(Context &context, const KnownEmployee &employee, const QString &path)
{
    if (!requireChangeEmployees(context))
        return false;
    if (context.db.UdateRecs("UPDATE person SET picfile = ? WHERE personid = ?", {path, employee.personid})
        == 0) {
        reportMissingEmployee(context, employee);
        return false;
    }
    return true;
}

void reportMissingEmployee(const Context &context, const KnownEmployee &employee)
{
    context.prompter.warn(goneText(context.session, employee));
}

} // namespace ombrivel
