#include "core/Workplace.h"

#include "core/Database.h"
#include "core/KnownItem.h"
#include "platform/TextOrder.h"

namespace ombrivel {

std::vector<Position> readPositions(Database &db)
{
    return db.OpenRecordsetSql(
        "SELECT title, description, baserate, color, rowid FROM position ORDER BY title, rowid", {},
        [](const SqlRow &row) {
            Position position{row.NullToEmpty(0), row.NullToEmpty(1), row.optional(2, &SqlRow::money)};
            if (!row.isNull(3))
                position.color = StoredColor{quint32(row.id(3))};
            position.key = row.id(4);
            return position;
        });
}

std::vector<Shift> readShifts(Database &db)
{
    return db.OpenRecordsetSql(
        "SELECT name, strttime, endtime, description, rowid FROM shift ORDER BY strttime, endtime, name, "
        "rowid",
        {}, [](const SqlRow &row) {
            return Shift{row.NullToEmpty(0), row.time(1), row.time(2), row.NullToEmpty(3), row.id(4)};
        });
}

std::vector<Section> readSections(Database &db)
{
    return db.OpenRecordsetSql("SELECT name, description, rowid FROM section ORDER BY name, rowid", {},
                               [](const SqlRow &row) {
                                   return Section{row.NullToEmpty(0), row.NullToEmpty(1), row.id(2)};
                               });
}

QStringList positionTitles(Database &db)
{
    return ItemChoices(db, ItemKind::Position).names();
}

QStringList shiftNames(Database &db)
{
    return ItemChoices(db, ItemKind::Shift).names();
}

QStringList sectionNames(Database &db)
{
    return ItemChoices(db, ItemKind::Section).names();
}

QStringList leaveTypes(Database &db)
{
    return db.readTexts("SELECT type FROM leavetypes ORDER BY type, rowid");
}

QStringList scheduleNames(Database &db)
{
    return db.readTexts("SELECT schedname FROM schedname ORDER BY schedname, id");
}

PositionColors::PositionColors(const std::vector<Position> &positions)
{
    for (const Position &position : positions) {
        if (position.color)
            m_colors.insert(textKey(position.title), *position.color);
    }
}

StoredColor PositionColors::GetPositionColor(const QString &title) const
{
    return m_colors.value(textKey(title.trimmed()), StoredColor::fromRgb(150, 150, 150));
}

} // namespace ombrivel
