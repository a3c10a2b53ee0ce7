#include "mainwindow/ui/commands/ReportCommands.h"

#include "mainwindow/ui/MainWindow.h"
#include "platform/Folders.h"
#include "platform/ui/Desktop.h"
#include "printing/ui/PrinterSetup.h"
#include "printing/ui/SaveFileDialog.h"
#include "printing/ui/Typesetter.h"

namespace ombrivel::commands {

namespace {

/// The active child window, if it has the ability.
ChildWindow *activeWith(const MainWindow &window, ChildWindow::Ability ability)
{
    ChildWindow *child = window.activeChild();
    return child && child->abilities().testFlag(ability) ? child : nullptr;
}

QString askForFile(MainWindow &window, const QString &kind, const QString &filter)
{
    return SaveFileDialog(window, kind, filter + ";;All Files (*.*)",
                          GetSpecialFolder(SpecialFolder::Documents));
}

} // namespace

void mnuprintreport_Click(MainWindow &window)
{
    if (ChildWindow *child = activeWith(window, ChildWindow::Print))
        child->print({});
}

void mnuPrintPreview_Click(MainWindow &window)
{
    if (ChildWindow *child = activeWith(window, ChildWindow::Preview))
        child->preview();
}

void mnuExportReportRtf_Click(MainWindow &window)
{
    const QString path = askForFile(window, "RTF", "RTF Files (*.rtf)");
    if (ChildWindow *child = activeWith(window, ChildWindow::Rtf); child && !path.isEmpty())
        child->print(PrintTarget::rtf(path));
}

void mnuSaveToPDF_Click(MainWindow &window)
{
    const QString path = askForFile(window, "PDF", "PDF Files (*.pdf)");
    if (ChildWindow *child = activeWith(window, ChildWindow::Print); child && !path.isEmpty())
        child->print(PrintTarget::pdf(path));
}

void mnupagesetup_Click(MainWindow &window)
{
    if (choosePageSetup(window))
        window.mnurefresh_Click();
}

void MnuSelectReportFont_Click(MainWindow &window)
{
    ChildWindow *child = activeWith(window, ChildWindow::Font);
    if (!child)
        return;
    if (const std::optional<QFont> font = window.desktop().chooseFont(toFont(child->reportFont()))) {
        child->setReportFont(toReportFont(*font));
        child->refresh();
    }
}

void mnuReportConfig_Click(MainWindow &window)
{
    if (ChildWindow *child = activeWith(window, ChildWindow::Configure))
        child->configure();
}

} // namespace ombrivel::commands
