#pragma once

#include "core/KnownItem.h"
#include "core/Rights.h"
#include "core/Workplace.h"

#include <optional>

namespace ombrivel {

struct Context;

Right rightToChange(ItemKind kind);

inline constexpr StoredColor defaultPositionColor = StoredColor::fromRgb(255, 255, 255);

/// The item that is being edited, as its list showed it: by its key, and the name under which it is stored;
/// nothing for a new item. Another computer may rename it meanwhile, and give its name to another item, so
/// the key decides; only an item of key 0 is the one of its name.
using OldName = std::optional<KnownItem>;

/// Each outcome but the first has had its message, and has written nothing.
enum class SaveOutcome {
    Saved,
    Refused,  ///< The input can be corrected.
    Vanished, ///< Another computer has deleted or renamed the item.
};

// These read an item that is to be edited, or say that it is gone.
std::optional<Position> positionToEdit(Context &context, const KnownItem &position);
std::optional<Shift> shiftToEdit(Context &context, const KnownItem &shift);
std::optional<Section> sectionToEdit(Context &context, const KnownItem &section);

/// Whether a new item could be given the name; says why not.
[[nodiscard]] bool acceptsNewName(Context &context, ItemKind kind, const QString &typedName);

// These take the texts as they were typed. A new name reaches all the tables that follow it, in every
// schedule, in the undo snapshot and on the clipboard, or none of them.
SaveOutcome savePosition(Context &context, const Position &position, const OldName &oldTitle = {});
SaveOutcome saveShift(Context &context, const Shift &shift, const OldName &oldName = {});
SaveOutcome saveSection(Context &context, const Section &section, const OldName &oldName = {});

/// Asks, then deletes the item with its staffing levels, desired shifts and qualifications. Entries, the
/// clipboard's entries and primary positions keep the name. True when it was deleted; an item that no longer
/// has the name it was shown with is said to be gone, and nothing is deleted.
bool deleteItem(Context &context, const KnownItem &item);

} // namespace ombrivel
