#include "widgets/Controls.h"

#include "ControlTest.h"
#include "widgets/ComboFill.h"

#include <QCompleter>
#include <QSignalSpy>
#include <QTest>

namespace ombrivel {
namespace {

using ControlsTest = ControlTest;

TEST_F(ControlsTest, EachFillerHasItsOwnLeadingItemAndFallback)
{
    const struct
    {
        decltype(&FillComboSqlAll) fill;
        QStringList leading;
        int onMatch;
        int withoutMatch;
        int withoutValue;
        int withoutNames;
    } cases[] = {
        {FillComboSqlEmpty, {""}, 2, 0, 0, -1},
        {FillComboSqlAll, {"All"}, 2, 0, 0, 0},
        {FillComboSqlBlank, {" "}, 2, 1, -1, -1},
        {FillComboSqlPlain, {}, 1, 0, -1, -1},
    };
    QComboBox *combo = shown(nameCombo("names"));
    const QSignalSpy changes(combo, &QComboBox::currentIndexChanged);
    const QStringList names{"Cook", "Host"};
    for (const auto &each : cases) {
        SCOPED_TRACE(each.leading.join(QString()).toStdString());
        const auto selected = [&](const QStringList &offered, const QString &value) {
            each.fill(combo, offered, value);
            return combo->currentIndex();
        };
        EXPECT_EQ(selected({}, "Host"), each.withoutNames);
        EXPECT_EQ(selected(names, " HOST "), each.onMatch);
        EXPECT_EQ(selected(names, "Baker"), each.withoutMatch);
        EXPECT_EQ(selected(names, ""), each.withoutValue);
        EXPECT_EQ(itemsOf(&window, "names"), each.leading + names);
    }
    EXPECT_EQ(changes.size(), 0);
}

TEST_F(ControlsTest, NamesakesInTheEmployeeListKeepTheirOwnKeys)
{
    const qint64 first = addPerson({.lname = "Lee", .fname = "Ann"});
    const qint64 second = addPerson({.lname = "Lee", .fname = "Ann"});
    addPerson({.lname = "Gone", .fname = "Al", .active = false});
    // Editable, as the week view's box is, whose completer follows the items.
    QComboBox *combo = shown(nameCombo("employees"));
    combo->setEditable(true);
    const QSignalSpy changes(combo, &QComboBox::currentIndexChanged);
    FillEmployeeComboAll(combo, db);
    FillEmployeeComboAll(combo, db);

    EXPECT_THAT(itemsOf(&window, "employees"), ElementsAre("All", "Lee, Ann", "Lee, Ann"));
    EXPECT_EQ(combo->itemData(0).toLongLong(), 0);
    EXPECT_EQ(combo->itemData(1).toLongLong(), first);
    EXPECT_EQ(combo->itemData(2).toLongLong(), second);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(changes.size(), 0);
    combo->completer()->setCompletionPrefix("lee");
    EXPECT_EQ(combo->completer()->currentCompletion(), "Lee, Ann");
}

TEST_F(ControlsTest, OnlyTheClickThatEntersABoxSelectsItsText)
{
    QLineEdit *box = shown(textBox("name"));
    SelectAllText(box);
    box->setText("Cook");
    box->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(box->selectedText(), "Cook");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->hasSelectedText());
}

TEST_F(ControlsTest, ADateBoxSignalsOnceForATypedDateWithItsCentury)
{
    QDateEdit *picker = shown(datePicker("day"));
    options.tooldatecustomformat = "MM/dd/yy";
    SetDatePickerFormat(picker, options);
    const QSignalSpy changes(picker, &QDateEdit::dateChanged);
    picker->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(picker, "12/25/2031");
    moveFocusAway();

    EXPECT_EQ(picker->date(), QDate(2031, 12, 25));
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(ControlsTest, TheKeyboardEntersADateBoxWithTheWholeDateSelected)
{
    QDateEdit *picker = shown(datePicker("day"));
    SetDatePickerFormat(picker, options);
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason}) {
        picker->setDate(QDate(2026, 3, 9));
        moveFocusAway();
        picker->setFocus(reason);
        QTest::keyClicks(picker, "2031-12-25");
        moveFocusAway();
        EXPECT_EQ(picker->date(), QDate(2031, 12, 25)) << reason;
    }
}

TEST_F(ControlsTest, ADateBoxHasRoomForItsWidestDayAndMonth)
{
    QDateEdit *picker = shown(datePicker("day"));
    const auto *text = picker->findChild<QLineEdit *>();
    for (const QString format : {"MM/dd/yyyy ddd", "dddd MMMM dd, yyyy"}) {
        options.tooldatecustomformat = format;
        SetDatePickerFormat(picker, options);
        window.adjustSize();
        for (const QDate day : {QDate(2026, 12, 30), QDate(2026, 9, 23)}) {
            picker->setDate(day);
            EXPECT_GE(text->width(), text->fontMetrics().horizontalAdvance(text->text()) + 4)
                << qPrintable(text->text());
        }
    }
}

} // namespace
} // namespace ombrivel
