#include "widgets/ItemBox.h"

#include "platform/TextOrder.h"
#include "widgets/ComboFill.h"

#include <algorithm>

namespace ombrivel {

namespace {

constexpr int keyRole = Qt::UserRole;

} // namespace

ItemBox::ItemBox(const QString &objectName, ItemKind kind, Lead lead, Blanks blanks, int characters)
    : m_kind(kind)
    , m_lead(lead)
    , m_blanks(blanks)
{
    setObjectName(objectName);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(characters);
}

void ItemBox::fill(Database &db, const QString &name, const QString &kept)
{
    m_items.emplace(db, m_kind);
    m_namesFound.clear();
    std::vector<KnownItem> items = m_items->items();
    if (m_blanks == Blanks::Left)
        std::erase_if(items, [](const KnownItem &item) { return item.name.isEmpty(); });
    const bool keepsName = !kept.isEmpty() && !m_items->named(kept).isListed();
    if (keepsName)
        items.push_back({m_kind, 0, kept.trimmed()});
    list(items, name);
}

void ItemBox::offer(const std::vector<KnownItem> &items)
{
    m_items.reset();
    m_namesFound.clear();
    list(items, {});
    const QSignalBlocker quiet(this);
    setCurrentIndex(items.empty() ? -1 : 0);
}

void ItemBox::list(const std::vector<KnownItem> &items, const QString &name)
{
    QStringList names;
    for (const KnownItem &item : items)
        names += item.name;
    switch (m_lead) {
    case Lead::Empty:
        FillComboSqlEmpty(this, names, name);
        break;
    case Lead::Blank:
        FillComboSqlBlank(this, names, name);
        break;
    case Lead::All:
        FillComboSqlAll(this, names, name);
        break;
    case Lead::None:
        FillComboSqlPlain(this, names, name);
        if (!sameText(currentText(), name.trimmed())) {
            const QSignalBlocker quiet(this);
            setCurrentIndex(-1);
        }
        break;
    }
    const int first = count() - int(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        setItemData(first + int(i), items[i].key, keyRole);
}

void ItemBox::refill(Database &db)
{
    const KnownItem shown = held();
    fill(db, shown.name);
    if (!shown.isListed())
        return;
    // A namesake may have taken the name since: the key decides.
    if (const int row = findData(shown.key, keyRole); row >= 0) {
        const QSignalBlocker quiet(this);
        setCurrentIndex(row);
    }
}

bool ItemBox::isLead(int index) const
{
    return index < 0 || (index == 0 && !itemData(0, keyRole).isValid());
}

std::optional<KnownItem> ItemBox::chosen() const
{
    const int index = currentIndex();
    const QString shown = currentText();
    if (!isEditable() || (index >= 0 && itemText(index) == shown)) {
        if (isLead(index))
            return std::nullopt;
        return KnownItem{m_kind, itemData(index, keyRole).toLongLong(), shown.trimmed()};
    }
    if (m_lead == Lead::All && shown == itemText(0))
        return std::nullopt;
    return m_items ? m_items->named(shown) : KnownItem{m_kind, 0, shown.trimmed()};
}

KnownItem ItemBox::held() const
{
    return chosen().value_or(KnownItem{m_kind, 0, currentText().trimmed()});
}

std::optional<QString> ItemBox::nameNow(Database &db)
{
    const std::optional<KnownItem> item = chosen();
    if (!item)
        return std::nullopt;
    if (const std::optional<QString> found = currentName(db, *item))
        m_namesFound.insert(item->key, *found);
    return m_namesFound.value(item->key, item->name);
}

} // namespace ombrivel
