#pragma once

#include "core/Entry.h"

#include <span>

namespace ombrivel {

struct Context;

// The clipboard is the table `schedpaste`, so it outlives the program. It takes the entries as they are
// stored now, and leaves out one that is stored no longer. Each command tests the right, and returns whether
// it ran.

/// Replaces the clipboard by the entries, if there are any, and discards the undo snapshot.
bool copyEntries(Context &context, std::span<const Entry> entries);

enum class CutUndo { Offered, Discarded };

/// Moves the entries, if there are any, from the open schedule to the clipboard.
bool cutEntries(Context &context, std::span<const Entry> entries, CutUndo undo);

/// Adds the clipboard's entries to the current day, asking about overlaps, availability and leave. An answer
/// of No stops the paste and keeps the entries before it.
bool pasteEntries(Context &context);

} // namespace ombrivel
