#include "Program.h"

#include "Bench.h"
#include "SampleData.h"
#include "core/DataFile.h"
#include "core/OptionStore.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>

namespace ombrivel {

namespace {

/// Made once and kept in the build folder; delete them there after a change of the schema or the recipe.
QString pristineFile(DataSet data)
{
    const char *names[] = {"large", "ten-years", "short"};
    const QDir folder(GetSpecialFolder(SpecialFolder::Program) + "bench-data/" + names[int(data)]);
    if (!folder.exists("complete")) {
        const DateRange years{{data == DataSet::TenYears ? 2017 : 2024, 1, 1}, {2026, 12, 31}};
        makeSampleFile(folder.path(), {500, 10, years, data == DataSet::Short ? benchWeek : years});
        writeFileSafely(folder.filePath("complete"), [](QIODevice &) {});
    }
    return folder.filePath(dataFileName);
}

} // namespace

Program::Program(DataSet data)
    : context(*this, UserSettings(), [] { return WallTime(benchToday, QTime(10, 0)); })
    , m_data(data)
{
    context.settings = UserSettings(m_folder.filePath("Ombrivel.ini"));
    context.settings.SaveSetting("NumRun", "3");
    context.settings.SaveSetting("datalocation", folder());
    context.session.gs_DataLocation = folder();
    context.session.gs_DBPath = m_folder.filePath(dataFileName);
    context.session.setOpenSchedule(benchSchedule);
    context.session.gdt_CurrentDate = benchToday;
    SetDefaultReportOptions(context.options);
    copyFileSafely(pristineFile(data), context.session.gs_DBPath);
    QCoreApplication::instance()->installEventFilter(this);
}

Program::~Program() = default;

void Program::restoreFile()
{
    context.db.CloseDB();
    copyFileSafely(pristineFile(m_data), context.session.gs_DBPath);
    context.session.setOpenSchedule(benchSchedule);
}

MainWindow &Program::start()
{
    m_window = std::make_unique<MainWindow>(context, m_desktop);
    if (!m_window->start())
        qFatal("The program did not start.");
    paint();
    return *m_window;
}

Answer Program::show(const Message &message)
{
    if (message.icon == Icon::Critical)
        qFatal("%s", qPrintable(message.text));
    return message.buttons == Buttons::YesNo || message.buttons == Buttons::YesNoCancel ? Answer::Yes
                                                                                        : Answer::Ok;
}

bool Program::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->objectName() == "testsplash")
        QTimer::singleShot(0, qobject_cast<QDialog *>(watched), &QDialog::accept);
    return false;
}

} // namespace ombrivel
