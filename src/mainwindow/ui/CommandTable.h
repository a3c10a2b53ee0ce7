#pragma once

#include "core/Rights.h"

#include <span>

namespace ombrivel {

class MainWindow;

/// A menu, a menu item, a separator ("-") or a toolbar button.
struct Command
{
    using Handler = void (*)(MainWindow &);

    const char *menu; ///< The name of the row that holds this one, or one of the three places below.
    const char *name;
    const char *caption;
    Right right = Right::None;
    Handler handler = nullptr;
};

inline constexpr const char *menuBarPlace = "menubar";
inline constexpr const char *popUpPlace = "popup";
inline constexpr const char *toolbarPlace = "Toolbar1";

/// Every command of the program, each menu before its items.
std::span<const Command> commandTable();

} // namespace ombrivel
