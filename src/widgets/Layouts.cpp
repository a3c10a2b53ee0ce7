#include "widgets/Layouts.h"

#include "widgets/Controls.h"

namespace ombrivel::layouts {

namespace {

template <typename Box>
Box *filled(std::initializer_list<Item> items)
{
    auto *box = new Box;
    for (const Item &item : items) {
        if (const auto *widget = std::get_if<QWidget *>(&item.content))
            box->addWidget(*widget, item.share);
        else if (const auto *layout = std::get_if<QLayout *>(&item.content))
            box->addLayout(*layout, item.share);
        else
            box->addStretch(item.share);
    }
    return box;
}

QWidget *firstControl(const Item &item)
{
    if (const auto *widget = std::get_if<QWidget *>(&item.content))
        return *widget;
    const auto *layout = std::get_if<QLayout *>(&item.content);
    return layout && (*layout)->count() > 0 ? (*layout)->itemAt(0)->widget() : nullptr;
}

/// A caption's access key gives the keyboard to its buddy only if that takes the focus itself: the buddy of
/// a control made of several boxes is the box that takes it for the whole.
QWidget *focusTaker(QWidget *control)
{
    while (control && control->focusProxy())
        control = control->focusProxy();
    return control;
}

QLabel *captionFor(const QString &caption, const Item &item)
{
    QLabel *made = label({}, caption);
    made->setBuddy(focusTaker(firstControl(item)));
    return made;
}

} // namespace

Item grow(Item item, int share)
{
    item.share = share;
    return item;
}

QHBoxLayout *row(std::initializer_list<Item> items)
{
    return filled<QHBoxLayout>(items);
}

QVBoxLayout *column(std::initializer_list<Item> items)
{
    return filled<QVBoxLayout>(items);
}

QFormLayout *form(std::initializer_list<Field> fields)
{
    auto *made = new QFormLayout;
    made->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const auto &[caption, item] : fields) {
        if (const auto *widget = std::get_if<QWidget *>(&item.content))
            made->addRow(captionFor(caption, item), *widget);
        else
            made->addRow(captionFor(caption, item), row({item}));
    }
    return made;
}

QHBoxLayout *captioned(const QString &caption, Item item)
{
    return row({captionFor(caption, item), item});
}

QGroupBox *group(const QString &name, const QString &title, QLayout *contents)
{
    auto *box = named<QGroupBox>(name, title);
    box->setLayout(contents);
    return box;
}

QLayout *withoutMargins(QLayout *layout)
{
    layout->setContentsMargins({});
    return layout;
}

} // namespace ombrivel::layouts
