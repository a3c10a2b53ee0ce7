#pragma once

#include "durability/Watchdog.h"
#include "support/WindowTest.h"

namespace ombrivel {

/// The whole program on the sample shop, used by someone who tries every menu item and every window, and
/// turns every report that comes up into PDF and RTF. Questions are answered No or Cancel and dialogs are
/// cancelled once their pages have been looked at, so no command goes on to change much; every message is
/// kept for the test to judge.
class EveryWindowTest : public WindowTest
{
protected:
    EveryWindowTest();

    /// The sample shop's rows in the data file, in place of the ones that `DataTest` made: two weeks of its
    /// twenty-four employees, or `days` of a larger `staff`.
    void fillShop(int days = 14, int staff = 24);

    /// Chooses every menu and pop-up item but Exit that can be chosen, each after the last has been closed,
    /// and saves each report window that one opens. In the daily window it opens each entry and employee
    /// and pastes the day's entries back. Stops early when the program has ended.
    void useEveryWindow();

    struct Shown
    {
        QString text;
        Icon icon;
    };
    std::vector<Shown> shown;
    /// The PDF and RTF files that `useEveryWindow` saved, each with the window that it came from.
    std::vector<std::pair<Form, QString>> savedReports;
    /// Each message with the critical icon, one to a line.
    QString criticalMessages() const;

    /// Makes questions be answered Yes and OK while it is set.
    bool agreeing = false;
    /// Makes each dialog's access keys be tried on each of its pages, with
    /// `expectAccessKeysReachTheirControls`.
    bool tryingAccessKeys = false;

    Watchdog watchdog{std::chrono::seconds(20)};

private:
    void saveReportOf(ChildWindow *child, const QString &command);
    void editEveryRowOf(ChildWindow *daily);
    void lookThrough(QDialog *dialog);
};

} // namespace ombrivel
