#include "employees/NewEmployee.h"

#include "core/Context.h"
#include "employees/EmployeeLists.h"

namespace ombrivel {

namespace {

std::optional<FieldFault> findFault(const EmployeeRecord &record)
{
    if (auto fault = findDateFault(record))
        return fault;
    if (record.fname.isEmpty())
        return FieldFault{CheckedField::FirstName, "No first name was entered"};
    if (record.lname.isEmpty())
        return FieldFault{CheckedField::LastName, "No last name was entered"};
    return std::nullopt;
}

/// The new employee's key; nothing when the primary position chosen has gone meanwhile.
std::optional<qint64> insert(Database &db, EmployeeRecord record,
                             const std::optional<WeekAvailability> &availability,
                             const KnownItem &primaryPosition, QDate today)
{
    Transaction transaction(db);
    if (record.primpos && primaryPosition.isListed()) {
        record.primpos = currentName(db, primaryPosition);
        if (!record.primpos)
            return std::nullopt;
    }
    record.personid =
        db.InsertRecs("INSERT INTO person (lname, fname, primpos, picfile) VALUES (?, ?, '', ?)",
                      {SqlQuote(record.lname), SqlQuote(record.fname), record.picfile});
    writeDetails(db, record);
    writeDates(db, record, today);
    if (availability)
        SaveAvailability(db, record, *availability);
    adoptStagedLists(db, record);
    transaction.commit();
    return record.personid;
}

} // namespace

SaveResult SaveNewEmployee(Context &context, const EmployeeRecord &record,
                           const std::optional<WeekAvailability> &availability,
                           const KnownItem &primaryPosition)
{
    if (!context.require(Right::Employee))
        return {};
    if (const auto fault = findFault(record)) {
        context.prompter.inform(fault->message);
        return {.toCorrect = fault->field};
    }
    try {
        if (isNameTaken(context.db, record)) {
            context.prompter.inform("An employee with the name '" + record.fname + ' ' + record.lname
                                    + "' already exists. The name must be unique.");
            return {};
        }
        const std::optional<qint64> personid =
            insert(context.db, record, availability, primaryPosition, context.today());
        if (!personid) {
            context.prompter.warn(goneText(context.session, primaryPosition));
            return {};
        }
        context.session.gi_CurrentPersonId = *personid;
    } catch (const ReportedFailure &failure) {
        context.prompter.warn("Unable to add new employee. " + failure.description());
        return {};
    }
    context.session.gb_EmployeesChanged = true;
    return {.saved = true};
}

} // namespace ombrivel
