#include "widgets/Look.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHash>

#include <cmath>

namespace ombrivel {

namespace {

/// The pictures that the application has made so far, by their path, and gone with it.
class Pictures : public QObject
{
public:
    using QObject::QObject;

    QHash<QString, QIcon> made;
};

/// Each picture is read from its SVG once. A new icon has a key of its own under which its renderings are
/// cached again, and the cache would keep those of every window closed long ago.
QIcon madeOnce(const QString &path)
{
    QCoreApplication *application = QCoreApplication::instance();
    Pictures *pictures = nullptr;
    for (QObject *child : application->children()) {
        if ((pictures = dynamic_cast<Pictures *>(child)))
            break;
    }
    if (!pictures)
        pictures = new Pictures(application);
    auto found = pictures->made.constFind(path);
    if (found == pictures->made.constEnd())
        found = pictures->made.insert(path, QIcon(path));
    return *found;
}

} // namespace

QIcon icon(const QString &name)
{
    return madeOnce(":/icons/" + name + ".svg");
}

QIcon artwork(const QString &name)
{
    return madeOnce(":/artwork/" + name + ".svg");
}

QColor toColor(StoredColor color)
{
    return {color.red(), color.green(), color.blue()};
}

StoredColor toStoredColor(const QColor &color)
{
    return StoredColor::fromRgb(color.red(), color.green(), color.blue());
}

QColor readableOn(const QColor &background)
{
    // Black and white contrast equally with a colour of this luminance.
    constexpr double middle = 0.179;
    const auto linear = [](double channel) { return std::pow(channel, 2.2); };
    const double luminance = 0.2126 * linear(background.redF()) + 0.7152 * linear(background.greenF())
                             + 0.0722 * linear(background.blueF());
    return luminance > middle ? Qt::black : Qt::white;
}

ScopedCursor::ScopedCursor(Qt::CursorShape shape, When when)
    : m_active(when == Always || QGuiApplication::overrideCursor())
{
    if (m_active)
        QGuiApplication::setOverrideCursor(shape);
}

ScopedCursor::~ScopedCursor()
{
    if (m_active)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace ombrivel
