#pragma once

#include "platform/Money.h"

#include <QHash>
#include <QStringList>
#include <QTime>

#include <vector>

namespace ombrivel {

class Database;

/// A colour as the data file stores it: red in the low byte, then green, then blue.
struct StoredColor
{
    quint32 value = 0;

    static constexpr StoredColor fromRgb(int red, int green, int blue)
    {
        return {quint32(red) | quint32(green) << 8 | quint32(blue) << 16};
    }
    int red() const { return int(value & 0xff); }
    int green() const { return int(value >> 8 & 0xff); }
    int blue() const { return int(value >> 16 & 0xff); }

    friend bool operator==(StoredColor, StoredColor) = default;
};

struct Position
{
    QString title;
    QString description;
    std::optional<Money> baserate;
    std::optional<StoredColor> color;
    qint64 key = 0; ///< The rowid, which a rename keeps; 0 for one not yet stored.
};

struct Shift
{
    QString name;
    QTime strttime;
    QTime endtime;
    QString description;
    qint64 key = 0; ///< The rowid, which a rename keeps; 0 for one not yet stored.
};

struct Section
{
    QString name;
    QString description;
    qint64 key = 0; ///< The rowid, which a rename keeps; 0 for one not yet stored.
};

/// By title.
std::vector<Position> readPositions(Database &db);
/// By start, end and name.
std::vector<Shift> readShifts(Database &db);
/// By name.
std::vector<Section> readSections(Database &db);

// The names that drop-down lists offer, in the same orders.
QStringList positionTitles(Database &db);
QStringList shiftNames(Database &db);
QStringList sectionNames(Database &db);
QStringList leaveTypes(Database &db);
QStringList scheduleNames(Database &db);

/// The colours of all positions, from one read.
class PositionColors
{
public:
    PositionColors() = default;
    explicit PositionColors(const std::vector<Position> &positions);

    /// Grey for a position that is unknown or has no colour.
    StoredColor GetPositionColor(const QString &title) const;

private:
    QHash<QString, StoredColor> m_colors;
};

} // namespace ombrivel
