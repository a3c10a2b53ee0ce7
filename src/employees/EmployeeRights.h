#pragma once

namespace ombrivel {

struct Context;

// Each tells whether the run has the right, and refuses in the employee windows' own words when it has not.

[[nodiscard]] bool requireViewEmployees(const Context &context);
[[nodiscard]] bool requireChangeEmployees(const Context &context);

// The same two rights in the words of the employee list's Edit and Delete.
[[nodiscard]] bool requireEditFromList(const Context &context);
[[nodiscard]] bool requireDeleteFromList(const Context &context);

} // namespace ombrivel
