#pragma once

#include "core/KnownItem.h"
#include "core/Rights.h"
#include "core/Workplace.h"

#include <optional>

namespace ombrivel {

struct Context;

Right rightToChange(ItemKind kind);

inline constexpr StoredColor defaultPositionColor = StoredColor::fromRgb(255, 255, 255);

/// The name under which the item that is being edited is stored; nothing for a new item.
using OldName = std::optional<QString>;

/// Each outcome but the first has had its message, and has written nothing.
enum class SaveOutcome {
    Saved,
    Refused,  ///< The input can be corrected.
    Vanished, ///< Another computer has deleted or renamed the item.
};

// These read an item that is to be edited, or say that it is gone.
std::optional<Position> positionToEdit(Context &context, const QString &title);
std::optional<Shift> shiftToEdit(Context &context, const QString &name);
std::optional<Section> sectionToEdit(Context &context, const QString &name);

/// Whether a new item could be given the name; says why not.
[[nodiscard]] bool acceptsNewName(Context &context, ItemKind kind, const QString &typedName);

// These take the texts as they were typed. A new name reaches all the tables that follow it, in every
// schedule, in the undo snapshot and on the clipboard, or none of them.
SaveOutcome savePosition(Context &context, const Position &position, const OldName &oldTitle = {});
SaveOutcome saveShift(Context &context, const Shift &shift, const OldName &oldName = {});
SaveOutcome saveSection(Context &context, const Section &section, const OldName &oldName = {});

/// Asks, then deletes the item with its staffing levels, desired shifts and qualifications. Entries, the
/// clipboard's entries and primary positions keep the name. True when it was deleted.
bool deleteItem(Context &context, ItemKind kind, const QString &name);

} // namespace ombrivel
