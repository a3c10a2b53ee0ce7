#pragma once

namespace ombrivel {

struct Context;
struct Options;

/// Loads the general options, counts this start and adds the rows that are missing, in one commit.
/// A value that cannot be read keeps its default, and the user is told once. Throws when the file fails.
void getoptions(Context &context);

/// Sets the report defaults that depend on the system and on the page.
void SetDefaultReportOptions(Options &options);

/// Loads the report options in the same forgiving way as `getoptions`.
void LoadReportOptions(Context &context);

/// Writes back every option that no dialog writes by itself, in one commit.
void saveOptions(Context &context);

} // namespace ombrivel
