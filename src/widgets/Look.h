#pragma once

#include "core/Placement.h"
#include "core/Workplace.h"

#include <QColor>
#include <QIcon>

namespace ombrivel {

/// One of the pictures in resources/icons, by its name without the extension. Made once for the application,
/// so that the same icon comes back each time.
QIcon icon(const QString &name);
/// The same for the larger ones in resources/artwork.
QIcon artwork(const QString &name);

/// A size given in twips, in pixels.
constexpr QSize fromTwips(int width, int height)
{
    return {width / twipsPerPixel, height / twipsPerPixel};
}

QColor toColor(StoredColor color);
StoredColor toStoredColor(const QColor &color);

/// Black or white, whichever reads better on the background.
QColor readableOn(const QColor &background);

/// Shows a mouse pointer over all windows for as long as it lives.
class ScopedCursor
{
public:
    enum When { Always, OnlyWhileOverridden };

    explicit ScopedCursor(Qt::CursorShape shape = Qt::WaitCursor, When when = Always);
    ~ScopedCursor();
    Q_DISABLE_COPY_MOVE(ScopedCursor)

private:
    bool m_active;
};

} // namespace ombrivel
