#include "widgets/Look.h"

#include <QCursor>
#include <QGuiApplication>

#include <cmath>

namespace ombrivel {

QIcon icon(const QString &name)
{
    return QIcon(":/icons/" + name + ".svg");
}

QIcon artwork(const QString &name)
{
    return QIcon(":/artwork/" + name + ".svg");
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
