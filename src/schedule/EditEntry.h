#pragma once

#include "core/KnownItem.h"

#include <optional>

namespace ombrivel {

struct Context;

/// What the user has made of an entry. Each of the optional parts is empty while the user has left it as it
/// was loaded: it is not written back, so that what another computer has changed there meanwhile stands.
struct EntryEdit
{
    /// Only another employee than the entry's own as loaded: one left as he was keeps the employee whom the
    /// entry names now, as another computer may have changed it.
    std::optional<KnownEmployee> employee;
    std::optional<TimeSpan> newTimes;
    std::optional<KnownItem> shift; ///< Picked from a list, by key, or typed.
    std::optional<KnownItem> position;
    std::optional<KnownItem> section;
    std::optional<QString> comment;
};

enum class EditOutcome {
    Saved,
    Stopped, ///< By a message or the user's No. Nothing was written.
    Gone,    ///< The entry has left its schedule meanwhile. Nothing was written, and nothing said.
};

/// The entry with that key, as long as it belongs to the open schedule.
std::optional<Entry> readEntryToEdit(Context &context, qint64 schedid);

/// Runs the rules that apply to this kind of change, then writes what the user has changed, under the names
/// that the chosen employee and items have now, and offers to undo that. When one of them has gone, nothing
/// is written and the user is told which.
EditOutcome saveEditedEntry(Context &context, const Entry &loaded, const EntryEdit &edit);

} // namespace ombrivel
