#include "employees/EmployeeRights.h"

#include "core/Context.h"

namespace ombrivel {

namespace {

bool require(const Context &context, Right right, const QString &refusal)
{
    const bool allowed = context.rights.allows(right);
    if (!allowed)
        context.prompter.inform(refusal);
    return allowed;
}

} // namespace

bool requireViewEmployees(const Context &context)
{
    return require(context, Right::EmployeeView,
                   "You do not have permissions to view employee information. To view employee data, restart "
                   "Ombrivel and enter the owner password.");
}

bool requireChangeEmployees(const Context &context)
{
    return require(context, Right::Employee,
                   "You do not have permission to change employee records. To make the changes, restart "
                   "Ombrivel and enter the owner password.");
}

bool requireEditFromList(const Context &context)
{
    return require(context, Right::EmployeeView,
                   "You do not have permissions to view or change employee information. To view employee "
                   "data, restart Ombrivel and enter the owner password.");
}

bool requireDeleteFromList(const Context &context)
{
    return require(context, Right::Employee,
                   "You do not have permissions to change employee information. To view employee data, "
                   "restart Ombrivel and enter the owner password.");
}

} // namespace ombrivel
