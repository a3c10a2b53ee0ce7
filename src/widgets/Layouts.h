#pragma once

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>

#include <initializer_list>
#include <variant>

/// Lets a window state its layout as one nested expression:
///
///     setLayout(column({form({{"&Name", m_name}}), grow(m_list), row({stretch, ok, cancel})}));
///
/// Controls join the tab order as they join their window, so it follows the order in which they are written.
namespace ombrivel::layouts {

struct Stretch
{
};

/// Empty room that takes whatever is left.
inline constexpr Stretch stretch;

/// A widget, a layout or empty room.
struct Item
{
    Item(QWidget *widget)
        : content(widget)
    {}
    Item(QLayout *layout)
        : content(layout)
    {}
    Item(Stretch room)
        : content(room)
        , share(1)
    {}

    std::variant<QWidget *, QLayout *, Stretch> content;
    int share = 0;
};

/// A captioned line of a form. The caption becomes the buddy of the line's first control.
struct Field
{
    QString caption;
    Item item;
};

/// Gives the item a share of the room that is left.
Item grow(Item item, int share = 1);

QHBoxLayout *row(std::initializer_list<Item> items);
QVBoxLayout *column(std::initializer_list<Item> items);
QFormLayout *form(std::initializer_list<Field> fields);

/// A caption with its control beside it, for use in a row.
QHBoxLayout *captioned(const QString &caption, Item item);

QGroupBox *group(const QString &name, const QString &title, QLayout *contents);

/// For the layout of a widget that lies inside another one.
QLayout *withoutMargins(QLayout *layout);

} // namespace ombrivel::layouts
