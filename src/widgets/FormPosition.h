#pragma once

#include "core/Placement.h"

#include <QMargins>
#include <QSize>

#include <optional>

class QRect;
class QScreen;
class QWidget;

namespace ombrivel {

class Frame;

enum class Border { Fixed, Sizable };

/// Where the window is now. Its size counts only where the user chose it: see `chooseSize`.
Placement placementOf(const QWidget &window);

/// Says which size of the window's is the user's choice, once the program has placed it: a stored size, or a
/// fixed default one, which the window may have had to give up for a smaller screen or frame; or none, where
/// its size was made for the room that it has, as a default that fills a screen or a frame is. Until the user
/// resizes the window, that choice is what its placement keeps.
void chooseSize(QWidget &window, std::optional<QSize> chosen);
/// Takes the window's size as it is now as the one that the program gave it, after fitting it into its room.
void sizeGiven(QWidget &window);
/// Whether a stored size leaves room for all that the window shows: one that does not is not used.
bool isUsableSize(const QWidget &window, QSize size);

/// Puts a window where it was last closed; false when it never was. `name` defaults to its object name.
bool RestoreFormPosition(Frame &frame, QWidget &window, Border border, const QString &name = {});

/// Makes the window no larger than the room, as far as its minimum size allows, and moves it wholly into the
/// room, or to the room's top left corner when it is still larger. The room is in the coordinates of the
/// window's parent, or of the desktop for a window of its own, whose border then counts as part of it.
void fitInto(QWidget &window, const QRect &room, QMargins border = {});
/// The same for the part of the screen that windows may take, whatever the scale factor. A window learns of
/// its border only once it is shown: until then it counts with that of `shown`, as the frame.
void fitIntoScreen(QWidget &window, const QScreen &screen, const QWidget *shown = nullptr);

/// Stores the window's placement, unless the run is to save nothing any more.
void SaveFormPosition(Frame &frame, const QWidget &window, const QString &name = {});

} // namespace ombrivel
