#include "mainwindow/ui/DefaultGeometry.h"

#include "core/Options.h"
#include "widgets/FormPosition.h"
#include "widgets/Look.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace ombrivel {

namespace {

struct FixedSize
{
    Form form;
    QSize size;
};

constexpr FixedSize fixedSizes[] = {
    {Form::PayrollwithSales, fromTwips(7830, 7035)},    {Form::ReportAvailable, fromTwips(11610, 6915)},
    {Form::PayrollwithOvertime, fromTwips(7410, 7245)}, {Form::queryemployee, fromTwips(10860, 6525)},
    {Form::CheckConflicts, fromTwips(10365, 6525)},     {Form::leavelist, fromTwips(7740, 6990)},
    {Form::payrollestimator, fromTwips(7530, 7320)},    {Form::hoursshifts, fromTwips(8100, 6270)},
    {Form::analyzelevels, fromTwips(8160, 7245)},
};

constexpr Form filledWithMargin[] = {
    Form::ReportDaily,        Form::leavemonth,  Form::ReportWeeklyPayroll, Form::ReportEmpList,
    Form::ReportEmployee,     Form::ReportMonth, Form::ReportWeek,          Form::ReportWeekShift,
    Form::ReportWeekPosition, Form::printlist,
};

constexpr int margin = 100 / twipsPerPixel;

bool isNormal(const QWidget &window)
{
    return !window.isMaximized() && !window.isMinimized();
}

QSize nearlyWholeScreen(const QRect &screen)
{
    return screen.size() - fromTwips(300, 1200);
}

void centre(QWidget &window, const QRect &screen, int liftedBy)
{
    window.move(screen.left() + std::max(0, (screen.width() - window.width()) / 2),
                screen.top() + std::max(0, (screen.height() - window.height()) / 2 - liftedBy));
}

} // namespace

void ResetFormSize(QMdiSubWindow &border, Form form)
{
    if (!isNormal(border))
        return;
    const QRect client = border.mdiArea()->viewport()->rect();
    if (form == Form::dailyflexgrid) {
        border.setGeometry(client);
        chooseSize(border, std::nullopt);
    } else if (std::ranges::count(filledWithMargin, form) > 0) {
        border.setGeometry(client.adjusted(margin, margin, -margin, -margin));
        chooseSize(border, std::nullopt);
    } else if (const auto *fixed = std::ranges::find(fixedSizes, form, &FixedSize::form);
               fixed != std::end(fixedSizes)) {
        border.resize(fixed->size.expandedTo(border.minimumSizeHint()));
        border.move(client.width() / 2 - border.width() / 2, 0);
        chooseSize(border, border.size());
    }
}

void ResetFormSize(QWidget &mainWindow)
{
    if (!isNormal(mainWindow))
        return;
    const QRect screen = mainWindow.screen()->availableGeometry();
    mainWindow.resize(nearlyWholeScreen(screen));
    centre(mainWindow, screen, 0);
    fitIntoScreen(mainWindow, *mainWindow.screen());
    chooseSize(mainWindow, std::nullopt);
    sizeGiven(mainWindow);
}

void showAsLastTime(QWidget &mainWindow, const Options &options)
{
    const QRect screen = mainWindow.screen()->availableGeometry();
    QSize size = nearlyWholeScreen(screen).boundedTo({1440, 900});
    // Only a size that the user gave the frame is stored. One from before the frame showed all it does now,
    // or from a larger scale, is no longer theirs.
    const QSize stored(options.gi_MainWidth > 0 ? options.gi_MainWidth / twipsPerPixel : size.width(),
                       options.gi_MainHeight > 0 ? options.gi_MainHeight / twipsPerPixel : size.height());
    std::optional<QSize> chosen;
    if (isUsableSize(mainWindow, stored)) {
        size = stored;
        if (options.gi_MainWidth > 0 && options.gi_MainHeight > 0)
            chosen = stored;
    }
    if (size.height() > screen.height() - 300 / twipsPerPixel)
        size.setHeight(screen.height() - 1000 / twipsPerPixel);
    if (size.width() > screen.width())
        size.setWidth(screen.width() - 200 / twipsPerPixel);

    mainWindow.resize(size);
    centre(mainWindow, screen, 300 / twipsPerPixel);
    // The stored size may come from a screen with more room, or from a larger scale factor.
    fitIntoScreen(mainWindow, *mainWindow.screen());
    chooseSize(mainWindow, chosen);
    sizeGiven(mainWindow);
    if (options.gi_MainState == int(WindowState::Maximized))
        mainWindow.showMaximized();
    else
        mainWindow.show();
}

} // namespace ombrivel
