#include "employees/DeleteEmployee.h"

#include "core/Context.h"
#include "core/KnownItem.h"
#include "core/Person.h"

namespace ombrivel {

bool deleteEmployee(Context &context, qint64 personid)
{
    if (!context.require(Right::Employee))
        return false;
    const std::optional<Person> employee = readPerson(context.db, personid);
    if (!employee)
        return false;
    if (!context.prompter.confirm(
            "Are you sure you want to delete " + employee->fname + ' ' + employee->lname + " ?", Icon::None))
        return false;

    Transaction transaction(context.db);
    for (const QString table : {"person", "availability", "desiredshift", "employeeleave", "qualifications"})
        context.db.DeleteRecs("DELETE FROM " + table + " WHERE personid = ?", {personid});
    transaction.commit();
    noteEmployeeDeletedHere(context.session, personid);
    return true;
}

} // namespace ombrivel
