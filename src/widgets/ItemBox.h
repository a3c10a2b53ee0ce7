#pragma once

#include "core/KnownItem.h"

#include <QComboBox>
#include <QHash>

#include <optional>

namespace ombrivel {

/// A drop-down list of the positions, shifts or sections, for a choice that is kept for later: the quick
/// bar's, an entry's, a filter's. Another computer may rename or delete an item at any time, and an item
/// may take a name that another one had, so the list holds the chosen item by key: what it gives follows
/// that item whatever it is called now, and a refill selects it again under its name of now. Only when it
/// has gone does the name decide, as the list's leading item has it.
///
/// What it gives is read again where it is used: a write follows `held` inside its transaction
/// (`followItems`, `ItemFollower`), which tells the user when the item has gone; a read narrows itself to
/// `nameNow`.
class ItemBox : public QComboBox
{
public:
    /// The item before the names, and what a fill selects when no name matches.
    enum class Lead {
        Empty, ///< "", selected while there are names.
        Blank, ///< " ", selected for an empty name only; otherwise the first name is.
        All,   ///< "All", which stands for every item.
        None,  ///< The names alone; none is selected when no name matches.
    };
    /// Whether items without a name are offered, as blanks.
    enum class Blanks { Offered, Left };

    ItemBox(const QString &objectName, ItemKind kind, Lead lead, Blanks blanks = Blanks::Offered,
            int characters = 14);

    /// Reads the items and selects the one that `name` names, without a signal. A stored name that no item
    /// has, as a deleted one's that entries keep, is offered at the end under key 0 by `kept`.
    void fill(Database &db, const QString &name = {}, const QString &kept = {});
    /// Offers these items alone, in this order, as an employee's own positions are, and selects the first.
    void offer(const std::vector<KnownItem> &items);
    /// Reads the items again and selects the one held, under its name of now; when it has gone, what `fill`
    /// selects for the name that it showed. Without a signal.
    void refill(Database &db);

    /// The item chosen, under the name shown; nothing for the leading item or none. A text typed into an
    /// editable box names the item of that name as the list was read, or is one of key 0.
    std::optional<KnownItem> chosen() const;
    /// The same, with the leading item or none as a name of key 0: "" for Empty and Blank.
    KnownItem held() const;
    /// The name that the chosen item has now; once it has been deleted, the name under which it was last
    /// found, which is the one its entries keep. Nothing for the leading item.
    std::optional<QString> nameNow(Database &db);

private:
    void list(const std::vector<KnownItem> &items, const QString &name);
    bool isLead(int index) const;

    ItemKind m_kind;
    Lead m_lead;
    Blanks m_blanks;
    std::optional<ItemChoices> m_items;  ///< As last read, for typed names.
    QHash<qint64, QString> m_namesFound; ///< By key, since the last fill.
};

} // namespace ombrivel
