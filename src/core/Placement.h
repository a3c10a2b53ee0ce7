#pragma once

#include <QRect>
#include <QString>

#include <optional>

namespace ombrivel {

class Database;
class Prompter;

inline constexpr int twipsPerPixel = 15;

/// With the numbers under which they are stored.
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

/// Where a window is or was, in twips. What is missing is neither stored nor applied.
struct Placement
{
    std::optional<int> x;
    std::optional<int> y;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<WindowState> state;

    /// What is worth keeping of a window: its outline only in the normal state, and never that it is
    /// minimised.
    static Placement of(QRect outlineInPixels, WindowState state);

    friend bool operator==(const Placement &, const Placement &) = default;
};

/// Nothing when no window whose name begins so has ever been closed.
std::optional<Placement> readPlacement(Database &db, const QString &window);

/// Adds whichever of the window's five rows is missing. When it cannot tell which, it says so after the
/// read's own message and throws.
void CreateFormPositionRows(Database &db, Prompter &prompter, const QString &window);

/// Stores the placement in one commit.
void writePlacement(Database &db, Prompter &prompter, const QString &window, const Placement &placement);

/// What a stored placement has to fit into, in twips.
struct Surroundings
{
    QSize mainWindow;
    int screenHeight = 0;
    bool startedMaximized = false;
};

/// Pulls a stored placement into view, and gives it a size and a state where it has none.
Placement fitted(Placement stored, const Surroundings &surroundings);

} // namespace ombrivel
