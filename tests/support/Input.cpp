#include "support/Input.h"

#include "support/Printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace ombrivel {

namespace {

QPoint centreOf(QAbstractItemView *view, int row, int column)
{
    const QModelIndex index = view->model()->index(row, column);
    EXPECT_TRUE(index.isValid()) << "There is no row " << row;
    view->scrollTo(index);
    return view->visualRect(index).center();
}

} // namespace

void activate(QWidget *window)
{
    window->activateWindow();
    // To qWaitForWindowActive a dialog is active as soon as its owner is, before any control has the focus.
    EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window->window(); }));
}

void click(const QWidget *window, const QString &name)
{
    auto *button = find<QAbstractButton>(window, name);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name << " cannot be clicked";
    // A check box ends where its caption does, however wide the layout has made it.
    const QPoint onIndicator(std::min(8, button->width() / 2), button->height() / 2);
    QTest::mouseClick(button, Qt::LeftButton, {}, onIndicator);
}

void type(const QWidget *window, const QString &name, const QString &text)
{
    QWidget *box = find(window, name);
    ASSERT_TRUE(box->isVisible() && box->isEnabled()) << name << " takes no keys";
    box->setFocus();
    press(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        press(box, Qt::Key_Delete);
    for (const char32_t character : text.toUcs4()) {
        const auto key = character < 0x80 ? Qt::Key(QChar::toUpper(character)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, box, key, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
}

void choose(const QWidget *window, const QString &name, const QString &item)
{
    auto *combo = find<QComboBox>(window, name);
    const int index = combo->findText(item);
    ASSERT_TRUE(combo->isEnabled() && index >= 0) << name << " does not offer " << item;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    emit combo->textActivated(item);
}

void pickDate(const QWidget *window, const QString &name, QDate day)
{
    find<QDateEdit>(window, name)->setDate(day);
}

void press(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, key, modifiers);
}

QStringList expectAccessKeysReachTheirControls(QWidget *window)
{
    activate(window);
    // A key that two captions or buttons share reaches only one of them at a time.
    std::map<QKeySequence, QString> owners;
    const auto own = [&](const QWidget *widget, const QString &text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty() || !widget->isVisible())
            return;
        const auto [owner, added] = owners.emplace(key, text);
        EXPECT_TRUE(added) << text.toStdString() << " has the access key of " << owner->second.toStdString();
    };
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        own(button, button->text());
    for (const QLabel *caption : window->findChildren<QLabel *>()) {
        if (caption->buddy())
            own(caption, caption->text());
    }
    QStringList tried;
    for (const QLabel *caption : window->findChildren<QLabel *>()) {
        const QString text = caption->text();
        const qsizetype mark = text.indexOf(QRegularExpression("&[^&]"));
        QWidget *control = caption->buddy();
        if (mark < 0 || !control || !caption->isVisible() || !control->isEnabled())
            continue;
        tried += text;
        const QKeySequence key(QKeySequence::mnemonic(text));
        QTest::keyClick(window, Qt::Key(key[0].key()), Qt::AltModifier);
        const QWidget *focused = QApplication::focusWidget();
        EXPECT_TRUE(focused && (focused == control || control->isAncestorOf(focused)))
            << text.toStdString() << " gives the keyboard to "
            << (focused ? focused->objectName().toStdString() : "nothing") << ", not to "
            << control->objectName().toStdString();
    }
    return tried;
}

void clickRow(QAbstractItemView *view, int row, Qt::KeyboardModifiers modifiers, int column)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, centreOf(view, row, column));
}

void doubleClickRow(QAbstractItemView *view, int row, int column)
{
    clickRow(view, row, {}, column);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centreOf(view, row, column));
}

void clickHeading(const QTableView *view, int column)
{
    const QHeaderView *headings = view->horizontalHeader();
    const QPoint centre(headings->sectionViewportPosition(column) + headings->sectionSize(column) / 2,
                        headings->height() / 2);
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, {}, centre);
}

QString textOf(const QWidget *window, const QString &name)
{
    const QWidget *control = find(window, name);
    for (const char *property : {"currentText", "text", "plainText", "title"}) {
        if (const QVariant text = control->property(property); text.isValid())
            return text.toString();
    }
    throw std::logic_error("This control shows no text: " + name.toStdString());
}

QStringList itemsOf(const QWidget *window, const QString &comboName)
{
    const auto *combo = find<QComboBox>(window, comboName);
    QStringList items;
    for (int index = 0; index < combo->count(); ++index)
        items += combo->itemText(index);
    return items;
}

QStringList rowsOf(const QWidget *window, const QString &viewName)
{
    const QAbstractItemModel *model = find<QAbstractItemView>(window, viewName)->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells += model->index(row, column).data().toString();
        rows += cells.join('|');
    }
    return rows;
}

} // namespace ombrivel
