#pragma once

#include "core/Options.h"

#include <span>
#include <variant>

namespace ombrivel {

/// Ties a row of the options table to the member that it fills.
struct OptionKey
{
    enum class Use {
        LoadedAndSaved,
        LoadedOnly, ///< Written by the dialog that changes it.
        SavedOnly,
    };

    const char *name;
    std::variant<bool Options::*, int Options::*, double Options::*, QString Options::*> member;
    Use use = Use::LoadedAndSaved;
};

std::span<const OptionKey> generalOptionKeys();
std::span<const OptionKey> reportOptionKeys();

} // namespace ombrivel
