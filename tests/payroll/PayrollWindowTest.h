#pragma once

#include "support/WindowTest.h"

namespace ombrivel {

/// A small staff whose figures for March 8 to 14 are worked out by hand:
///
///     Lee, Ann   10.01   Mon 7.5 hours as Cook, Tue 7 as Waiter, for which she has a rate of 14
///     Orr, Cy    none    Mon 4 hours as Host
///     Ray, Bob   20      Tue to Sat 9 hours a night as Waiter; 10 hours more on Sunday the 15th
///
/// The base rates are Cook 9, Host none, Porter 7 and Waiter 8. Around these lie entries that never count.
class PayrollWindowTest : public WindowTest
{
protected:
    PayrollWindowTest();

    /// Starts the program and chooses the menu item.
    ChildWindow *startWith(const QString &command);
    /// Presses Refresh and returns the rows of the list.
    static QStringList refreshed(const QWidget *window);

    qint64 ann = 0;
    qint64 bob = 0;
};

} // namespace ombrivel
