#pragma once

#include "core/KnownItem.h"

#include <QHash>

#include <optional>

class QComboBox;

namespace ombrivel {

/// A drop-down list that narrows a window to one position or shift, or to "All". It shows the names as it
/// read them, as a window does until it reads again, and holds the chosen item by key, so that what the
/// window reads follows a rename made since, here or on another computer.
class ItemFilterBox
{
public:
    /// Whether items without a name are offered, as blanks.
    enum class Blanks { Offered, Left };

    ItemFilterBox(const QString &objectName, ItemKind kind, Blanks blanks = Blanks::Offered);
    Q_DISABLE_COPY_MOVE(ItemFilterBox)

    QComboBox *combo() const { return m_combo; }

    /// "All", then the items, with "All" chosen, without a signal.
    void fill(Database &db);
    /// The item chosen, under the name that the list shows; nothing for "All".
    std::optional<KnownItem> chosen() const;
    /// The name that the chosen item has now. Once it has been deleted, the name under which it was last
    /// found, which is the one that entries keep; nothing for "All".
    std::optional<QString> nameNow(Database &db);

private:
    QComboBox *m_combo;
    ItemKind m_kind;
    Blanks m_blanks;
    std::optional<ItemChoices> m_items;
    QHash<qint64, QString> m_namesFound; ///< By key, since the list was filled.
};

} // namespace ombrivel
