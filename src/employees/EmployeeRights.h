#pragma once

namespace ombrivel {

struct Context;

// Each tells whether the run has the right, and refuses in the employee windows' own words when it has not.

[[nodiscard]] bool requireViewEmployees(const Context &context);
[[nodiscard]] bool requireChangeEmployees(const Context &context);

} // namespace ombrivel
