#include "durability/EveryWindow.h"

#include "durability/SampleShop.h"
#include "mainwindow/ui/ChildArea.h"
#include "mainwindow/ui/CommandTable.h"
#include "mainwindow/ui/MainWindow.h"
#include "widgets/RowGrid.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTabWidget>

namespace ombrivel {

namespace {

Answer refusal(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        break;
    }
    return Answer::Cancel;
}

bool isItem(const Command &command)
{
    return command.handler && QString(command.menu) != toolbarPlace && QString(command.name) != "mnuFExit";
}

} // namespace

EveryWindowTest::EveryWindowTest()
{
    prompter.answerUnannounced([this](const Message &message) {
        shown.push_back({message.text, message.icon});
        return agreeing ? agreeingAnswer(message.buttons) : refusal(message.buttons);
    });
    dialogs.playUnannounced([this](QDialog *dialog) { lookThrough(dialog); });
}

void EveryWindowTest::fillShop(int days, int staff)
{
    // "Main" takes the first key, as in a file that the sample shop filled alone.
    db.DeleteRecs("DELETE FROM schedname");
    db.DeleteRecs("DELETE FROM sqlite_sequence WHERE name = 'schedname'");
    agreeing = true;
    fillSampleShop(context, days, staff);
    agreeing = false;
    shown.clear();
}

void EveryWindowTest::useEveryWindow()
{
    for (const Command &command : commandTable()) {
        if (!isItem(command) || mainWindow().hasEnded())
            continue;
        auto *action = find<QAction>(window(), command.name);
        if (!action->isEnabled())
            continue;
        watchdog.step(command.name);
        action->trigger();
        if (mainWindow().hasEnded())
            break;
        if (ChildWindow *child = mainWindow().activeChild()) {
            if (child->form() == Form::dailyflexgrid)
                editEveryRowOf(child);
            for (const char *save : {"mnuSaveToPDF", "mnuExportReportRtf"})
                if (!mainWindow().hasEnded())
                    saveReportOf(child, save);
            if (mainWindow().hasEnded())
                break;
            watchdog.step(QString(command.name) + " closing");
            mainWindow().childArea().closeAll();
        }
        if (!QApplication::activeModalWidget())
            activate(window());
    }
    watchdog.idle();
}

QString EveryWindowTest::criticalMessages() const
{
    QStringList texts;
    for (const Shown &message : shown)
        if (message.icon == Icon::Critical)
            texts += message.text;
    return texts.join('\n');
}

void EveryWindowTest::saveReportOf(ChildWindow *child, const QString &command)
{
    if (!isEnabled(command))
        return;
    watchdog.step(formName(child->form()) + ' ' + command);
    const QString path = account.path(
        QString("report%1.%2").arg(savedReports.size() + 1).arg(command.endsWith("PDF") ? "pdf" : "rtf"));
    desktop.paths = {path};
    find<QAction>(window(), command)->trigger();
    desktop.paths.clear();
    if (QFile::exists(path))
        savedReports.emplace_back(child->form(), path);
}

void EveryWindowTest::editEveryRowOf(ChildWindow *daily)
{
    const std::pair<const char *, const char *> editors[] = {{"Grid1", "mnuScheduleEdit"},
                                                             {"lstlist", "mnuEmployeeEdit"}};
    for (const auto &[list, command] : editors) {
        auto *grid = find<RowGrid>(daily, list);
        for (int row = 0; row < grid->rowCount() && !mainWindow().hasEnded(); ++row) {
            watchdog.step(QString("%1 row %2").arg(command).arg(row));
            clickRow(grid, row);
            if (isEnabled(command))
                find<QAction>(window(), command)->trigger();
        }
    }
    // The day's entries through the clipboard and back, over the doubts that a paste raises.
    const bool wasAgreeing = std::exchange(agreeing, true);
    for (const char *command :
         {"mnudailygridrightclickselectall", "mnudailygridrightclickcopy", "mnudailygridrightclickpaste"}) {
        watchdog.step(command);
        if (!mainWindow().hasEnded() && isEnabled(command))
            find<QAction>(window(), command)->trigger();
    }
    agreeing = wasAgreeing;
}

void EveryWindowTest::lookThrough(QDialog *dialog)
{
    if (tryingAccessKeys)
        expectAccessKeysReachTheirControls(dialog);
    for (QTabWidget *pages : dialog->findChildren<QTabWidget *>()) {
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            if (tryingAccessKeys && page > 0)
                expectAccessKeysReachTheirControls(dialog);
        }
    }
    // The employee list leads to the editor of each employee.
    if (dialog->objectName() == formName(Form::PersonListFrm)) {
        auto *grid = find<RowGrid>(dialog, "Grid1");
        for (int row = 0; row < grid->rowCount(); ++row) {
            clickRow(grid, row);
            click(dialog, "editbutton");
        }
    }
    dialog->reject();
}

} // namespace ombrivel
