#pragma once

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace ombrivel {

struct Options;

/// Makes a control with its object name. Its layout will give it a parent.
template <typename Control, typename... Arguments>
Control *named(const QString &name, Arguments &&...arguments)
{
    auto *control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// A label that never takes its text for HTML.
QLabel *label(const QString &name, const QString &text = {});
/// The same in bold.
QLabel *heading(const QString &name, const QString &text = {});
/// A label whose text wraps.
QLabel *paragraph(const QString &name, const QString &text = {});

/// A box that accepts no more than a text field stores.
QLineEdit *textBox(const QString &name);

/// Makes the box select its contents whenever it gets the focus, by a click too.
void SelectAllText(QLineEdit *box);

/// A date box with a drop-down calendar, which takes a typed date once it is complete (`DatePicker`).
QDateEdit *datePicker(const QString &name);
/// Gives a date box the custom format of the main window's; the designed one only where the system's dates
/// begin with the month, and the system's short date elsewhere.
void SetDatePickerFormat(QDateEdit *picker, const Options &options);

/// Doubles each "&", for data in the caption of a button, a tab or a menu item.
QString withoutMnemonics(QString text);

} // namespace ombrivel
