#include "widgets/ItemFilterBox.h"

#include "widgets/ComboFill.h"

namespace ombrivel {

ItemFilterBox::ItemFilterBox(const QString &objectName, ItemKind kind, Blanks blanks)
    : m_combo(nameCombo(objectName))
    , m_kind(kind)
    , m_blanks(blanks)
{}

void ItemFilterBox::fill(Database &db)
{
    m_items.emplace(db, m_kind);
    m_namesFound.clear();
    QStringList names = m_items->names();
    if (m_blanks == Blanks::Left)
        names.removeAll(QString());
    FillComboSqlAll(m_combo, names);
}

std::optional<KnownItem> ItemFilterBox::chosen() const
{
    if (m_combo->currentIndex() <= 0)
        return std::nullopt;
    const QString shown = m_combo->currentText();
    return m_items ? m_items->named(shown) : KnownItem{m_kind, 0, shown.trimmed()};
}

std::optional<QString> ItemFilterBox::nameNow(Database &db)
{
    const std::optional<KnownItem> item = chosen();
    if (!item)
        return std::nullopt;
    if (const std::optional<QString> found = currentName(db, *item))
        m_namesFound.insert(item->key, *found);
    return m_namesFound.value(item->key, item->name);
}

} // namespace ombrivel
