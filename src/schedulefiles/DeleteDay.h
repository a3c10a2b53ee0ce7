#pragma once

namespace ombrivel {

struct Context;

/// After a question, removes the current day's entries from the open schedule and offers Undo.
/// Returns whether it did.
bool deleteCurrentDay(Context &context);

} // namespace ombrivel
