#include "employees/EditEmployee.h"

#include "core/Context.h"
#include "core/OpenSchedule.h"
#include "core/Person.h"
#include "employees/EmployeeRights.h"

namespace ombrivel {

namespace {

struct FullName
{
    QString lname;
    QString fname;
};

/// The name that the edit gives the employee stored so: a part that the user left as it was shown keeps
/// what it has now, which another computer may have changed.
FullName nameAfter(const EmployeeEdit &edit, const Person &stored)
{
    const EmployeeRecord &record = edit.record;
    const bool touched = edit.changes.lb_NameChanged;
    return {.lname = touched && record.lname != edit.shown.lname ? record.lname : stored.lname,
            .fname = touched && record.fname != edit.shown.fname ? record.fname : stored.fname};
}

bool renames(const FullName &name, const Person &stored)
{
    return name.lname != stored.lname || name.fname != stored.fname;
}

/// The employee as stored now, once a rename has been agreed to; nothing when the save goes no further.
std::optional<Person> acceptsName(Context &context, const EmployeeEdit &edit)
{
    std::optional<Person> stored = readPerson(context.db, edit.record.personid);
    if (!stored) {
        reportMissingEmployee(context,
                              {edit.record.personid, listedEmployeeName(edit.shown.lname, edit.shown.fname)});
        return std::nullopt;
    }
    const FullName name = nameAfter(edit, *stored);
    if (edit.changes.lb_NameChanged && name.lname.isEmpty() && name.fname.isEmpty()) {
        context.prompter.inform("You need to enter a first name or a last name.");
        return std::nullopt;
    }
    if (!renames(name, *stored))
        return stored;

    EmployeeRecord renamed = edit.record;
    renamed.lname = name.lname;
    renamed.fname = name.fname;
    const QString newName = name.fname + ' ' + name.lname;
    if (isNameTaken(context.db, renamed)) {
        context.prompter.inform("A person with the name '" + newName + "' already exists.");
        return std::nullopt;
    }
    if (!context.prompter.confirm("You have changed the name from " + stored->fname + ' ' + stored->lname
                                      + " to " + newName + " is this what you want to do?",
                                  Icon::None))
        return std::nullopt;
    return stored;
}

void writeName(Context &context, qint64 personid, const FullName &name)
{
    const QString lname = SqlQuote(name.lname);
    const QString fname = SqlQuote(name.fname);
    for (const QString table : {"person", "availability", "qualifications"}) {
        context.db.UdateRecs("UPDATE " + table + " SET lname = ?, fname = ? WHERE personid = ?",
                             {lname, fname, personid});
    }
    // Under the name that the open schedule has now; none, when another computer has deleted it, which is no
    // reason to keep the employee's new name.
    const std::optional<KnownSchedule> &open = context.session.openSchedule();
    if (open && findSchedule(context.db, open->id)) {
        ScheduleWrite write(context);
        write.update("UPDATE sched SET lname = ?, fname = ? WHERE personid = ? AND sname = :sname",
                     {lname, fname, personid});
        write.commit();
    }
    context.db.UdateRecs("UPDATE employeeleave SET fullname = ? WHERE personid = ?",
                         {lname + ", " + fname, personid});
}

enum class Written {
    Done,
    Gone,         ///< A colleague has deleted the employee meanwhile.
    Renamed,      ///< A colleague has renamed him since the question, which has to be asked again.
    PositionGone, ///< A colleague has deleted the primary position chosen.
};

/// The edit with the primary position that the user chose under the name that it has now, or nothing when
/// it has gone. One left as it was shown stays as a colleague may have changed it.
std::optional<EmployeeRecord> withPositionOfNow(Database &db, const EmployeeEdit &edit)
{
    EmployeeRecord record = edit.record;
    if (edit.changes.lb_OtherChanged && edit.primaryPosition.isListed() && record.primpos
        && record.primpos != edit.shown.primpos) {
        const std::optional<QString> position = currentName(db, edit.primaryPosition);
        if (!position)
            return std::nullopt;
        // Written here, as the name of now may be the one that the editor showed for another position.
        db.UdateRecs("UPDATE person SET primpos = ? WHERE personid = ?",
                     {SqlQuote(*position), record.personid});
        record.primpos = edit.shown.primpos;
    }
    return record;
}

Written write(Context &context, const EmployeeEdit &edit, const Person &asked)
{
    Transaction transaction(context.db);
    const std::optional<Person> stored = readPerson(context.db, edit.record.personid);
    if (!stored)
        return Written::Gone;
    if (stored->lname != asked.lname || stored->fname != asked.fname)
        return Written::Renamed;
    const std::optional<EmployeeRecord> record = withPositionOfNow(context.db, edit);
    if (!record)
        return Written::PositionGone;
    const FullName name = nameAfter(edit, *stored);
    if (renames(name, *stored))
        writeName(context, stored->personid, name);
    if (edit.changes.lb_DatesChanged)
        writeChangedFields(context.db, FieldGroup::Dates, edit.shown, *record, context.today());
    if (edit.changes.lb_OtherChanged)
        writeChangedFields(context.db, FieldGroup::Details, edit.shown, *record, context.today());
    if (edit.changes.lb_AvailChanged) {
        EmployeeRecord named = edit.record;
        named.lname = name.lname;
        named.fname = name.fname;
        SaveAvailability(context.db, named, edit.availability, &edit.shownAvailability);
    }
    transaction.commit();
    return Written::Done;
}

SaveResult checkAndWrite(Context &context, const EmployeeEdit &edit)
{
    for (;;) {
        const std::optional<Person> stored = acceptsName(context, edit);
        if (!stored)
            return {};
        if (const auto fault = findDateFault(edit.record); fault && edit.changes.lb_DatesChanged) {
            if (fault->field == CheckedField::EndDate)
                context.prompter.warn(fault->message);
            else
                context.prompter.inform(fault->message);
            return {.toCorrect = fault->field};
        }
        if (!edit.changes.any())
            return {.saved = true};
        switch (write(context, edit, *stored)) {
        case Written::Done:
            return {.saved = true};
        case Written::Gone:
            reportMissingEmployee(context, knownEmployee(*stored));
            return {};
        case Written::PositionGone:
            context.prompter.warn(goneText(context.session, edit.primaryPosition));
            return {};
        case Written::Renamed:
            break;
        }
    }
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
