#pragma once

#include "core/Entry.h"

#include <optional>

namespace ombrivel {

struct Context;

/// What the user has made of an entry.
struct EntryEdit
{
    qint64 personid = unassignedId;
    std::optional<TimeSpan> newTimes; ///< Empty while the times have not been touched.
    QString shift;
    QString position;
    QString section;
    QString comment;
};

enum class EditOutcome {
    Saved,
    Stopped, ///< By a message or the user's No. Nothing was written.
    Gone,    ///< The entry has left its schedule meanwhile. Nothing was written, and nothing said.
};

/// The entry with that key, as long as it belongs to the open schedule.
std::optional<Entry> readEntryToEdit(Context &context, qint64 schedid);

/// Runs the rules that apply to this kind of change, then rewrites the entry and offers to undo that.
EditOutcome saveEditedEntry(Context &context, const Entry &loaded, const EntryEdit &edit);

} // namespace ombrivel
