#include "mainwindow/ui/MainWindow.h"

#include "mainwindow/ui/ChildArea.h"
#include "mainwindow/ui/ShutDown.h"
#include "mainwindow/ui/StartUp.h"
#include "mainwindow/ui/WindowCatalog.h"
#include "mainwindow/ui/commands/DailyCommands.h"
#include "platform/Locks.h"
#include "schedule/ui/DateBar.h"
#include "schedule/ui/QuickBar.h"
#include "widgets/Controls.h"
#include "widgets/Dialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>

namespace ombrivel {

namespace {

const QString programCaption = QStringLiteral("Halvenor Ombrivel");

/// Holds a bar that may be wider than the frame: it shows what fits, and scrolls sideways to the rest.
class SlidingStrip : public QScrollArea
{
public:
    explicit SlidingStrip(QWidget *bar)
    {
        setObjectName(bar->objectName() + "Strip");
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        setWidget(bar);
        viewport()->setAutoFillBackground(false);
        bar->setAutoFillBackground(false);
    }

    QSize sizeHint() const override { return {widget()->sizeHint().width(), heightFor(width())}; }
    QSize minimumSizeHint() const override { return {narrowest(), heightFor(width())}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        const bool scrolled = scrolls(event->oldSize().width());
        QScrollArea::resizeEvent(event);
        if (scrolled != scrolls(width()))
            updateGeometry();
    }

private:
    bool scrolls(int width) const { return width < widget()->minimumSizeHint().width(); }
    /// The bar, and below it the scroll bar while it is needed.
    int heightFor(int width) const
    {
        return widget()->sizeHint().height()
               + (scrolls(width) ? horizontalScrollBar()->sizeHint().height() : 0);
    }
    int narrowest() const { return 12 * fontMetrics().averageCharWidth(); }
};

} // namespace

MainWindow::MainWindow(Context &context, Desktop &desktop)
    : m_context(context)
    , m_desktop(desktop)
    , m_commands(*this)
    , m_childArea(new ChildArea(*this))
    , m_dateBar(new DateBar(*this))
    , m_quickBar(new QuickBar(*this))
{
    setObjectName("Ombrivel");
    setWindowTitle(programCaption);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(m_childArea);

    m_commands.buildMenus();
    m_toolbar = addBar("Toolbar1");
    m_commands.BuildToolbar(m_toolbar);
    m_dateBarRow = addBar("DateBarRow");
    m_dateBarRow->addWidget(new SlidingStrip(m_dateBar));
    m_dateBarRow->installEventFilter(this);
    m_toolbar->installEventFilter(this);
    addToolBarBreak();
    m_quickBarRow = addBar("QuickBarRow");
    m_quickBarRow->addWidget(new SlidingStrip(m_quickBar));

    m_commands.setEnabled("mnudailygridrightclickpaste", false);
    MenuSetupFormDeactivation();
    connect(m_childArea, &ChildArea::activeChanged, this, &MainWindow::MenuSetupFormActivation);
    connect(m_commands.menu("mnuWList"), &QMenu::aboutToShow, this, &MainWindow::listWindows);
}

MainWindow::~MainWindow()
{
    // The child windows and the bars use this frame for as long as they live.
    m_ended = true;
    delete m_childArea;
    delete m_quickBarRow;
    delete m_dateBarRow;
    delete m_toolbar;
}

QToolBar *MainWindow::addBar(const QString &name)
{
    auto *bar = named<QToolBar>(name);
    bar->setMovable(false);
    addToolBar(bar);
    return bar;
}

bool MainWindow::start()
{
    const QDir settingsFolder = QFileInfo(m_context.settings.path()).dir();
    settingsFolder.mkpath(".");
    m_soleCopy = std::make_unique<SeatFile>(settingsFolder.filePath("Ombrivel.running"));

    // Before the start has found the data, there is nothing to look up.
    if (!attempt([this] { startUp(*this, *m_soleCopy); }, Edge::AsIs))
        endProgram();
    return !m_ended;
}

void MainWindow::loadBars()
{
    m_commands.applyRights();
    m_quickBarRow->setVisible(m_context.options.gb_ShowQuickBar);
    m_dateBar->applyFormat();
    m_dateBar->showCurrentDay();
    commands::SetDateFormatMenuCaptions(*this);
    attempt([this] { m_quickBar->LoadQuickBar(); });
}

void MainWindow::saveBars()
{
    m_quickBar->save();
}

void MainWindow::toggleToolbar()
{
    const bool show = m_toolbar->isHidden();
    m_toolbar->setVisible(show);
    m_dateBarRow->setVisible(show);
}

void MainWindow::toggleQuickBar()
{
    m_context.options.gb_ShowQuickBar = !m_context.options.gb_ShowQuickBar;
    m_quickBarRow->setVisible(m_context.options.gb_ShowQuickBar);
}

ChildWindow *MainWindow::showChild(Form form)
{
    if (ChildWindow *open = child(form)) {
        m_childArea->bringForward(open);
        return open;
    }
    std::unique_ptr<ChildWindow> made = makeChild(*this, form);
    return made ? m_childArea->add(std::move(made)) : nullptr;
}

bool MainWindow::showModal(Form form)
{
    const std::unique_ptr<Dialog> dialog = makeDialog(*this, form);
    const bool accepted = dialog && dialog->run();
    if (m_ended)
        throw ProgramEnd();
    return accepted;
}

ChildWindow *MainWindow::child(Form form) const
{
    return m_childArea->find(form);
}

ChildWindow *MainWindow::activeChild() const
{
    return m_childArea->active();
}

void MainWindow::mnurefresh_Click()
{
    if (ChildWindow *window = activeChild())
        window->refresh();
}

void MainWindow::datechange(QDate day)
{
    m_context.session.gdt_CurrentDate = m_dateBar->nearestShown(day);
    m_dateBar->showCurrentDay();
    showScheduleName();
    announce(Change::Day);
}

void MainWindow::updailyflexform()
{
    showScheduleName();
    announce(Change::DailyContents);
}

void MainWindow::showScheduleName()
{
    const QString schedule = m_context.session.openScheduleName().trimmed();
    setWindowTitle(schedule.isEmpty() ? programCaption : programCaption + " - " + schedule);
}

void MainWindow::announce(Change change)
{
    if (change == Change::WorkplaceLists)
        attempt([this] { m_quickBar->refreshcombo(); });
    for (ChildWindow *window : m_childArea->windows())
        attempt([&] { window->react(change); });
}

void MainWindow::setCommandEnabled(const QString &name, bool enabled)
{
    m_commands.setEnabled(name, enabled);
}

void MainWindow::runCommand(const QString &name)
{
    m_commands.run(name);
}

void MainWindow::showPopUp(const QString &menuName, const QPoint &globalPosition)
{
    m_commands.menu(menuName)->popup(globalPosition);
}

void MainWindow::endProgram()
{
    m_context.session.gb_Quitting = true;
    if (std::exchange(m_ended, true))
        return;
    m_context.db.CloseDB();
    m_soleCopy.reset();
    hide();
    emit ended();
}

void MainWindow::commandEnded()
{
    if (m_ended)
        return;
    showOpenScheduleNews();
    const std::optional<UndoSnapshot> &undo = m_context.session.undo;
    m_commands.action("mnuEditUndo")->setVisible(undo.has_value());
    m_commands.action("mnuEditSep1")->setVisible(undo.has_value());
    if (undo)
        m_commands.action("mnuEditUndo")->setText(undo->label);

    m_commands.setChecked("mnudailyschedule", IsFormLoaded(Form::dailyflexgrid));
    m_commands.setChecked("mnutoolbar", !m_toolbar->isHidden());
    m_commands.setChecked("mnuQuickBar", m_context.options.gb_ShowQuickBar);
    for (const QString sort : {"position", "employee", "shift", "section", "starttime"}) {
        m_commands.setChecked("mnusortdaily" + sort, m_context.options.gs_DailySort == sort);
        m_commands.setChecked("mnudailyflexsort" + sort, m_context.options.gs_DailySort == sort);
    }
}

/// A command may have found the open schedule renamed or deleted on another computer. The chooser waits until
/// the dialog in which that happened has been closed.
void MainWindow::showOpenScheduleNews()
{
    Session &session = m_context.session;
    if (std::exchange(session.gb_ScheduleRenamed, false)) {
        updailyflexform();
        announce(Change::OpenSchedule);
    }
    if (!runsCommand() && session.gb_ScheduleVanished && !m_showingVanishedSchedule) {
        // The windows learn that it has vanished, and write nothing under the empty name for it.
        m_showingVanishedSchedule = true;
        updailyflexform();
        announce(Change::OpenSchedule);
        session.gb_ScheduleVanished = false;
        m_showingVanishedSchedule = false;
        // Unless the user has opened or made another meanwhile.
        if (!session.hasOpenSchedule())
            attempt([this] { showModal(Form::Openfrm); });
    }
}

void MainWindow::keepDateBarWhole()
{
    // Bars of one line that lack room fold their last items away: the date bar would go first.
    const int wanted = m_toolbar->sizeHint().width() + m_dateBarRow->sizeHint().width();
    const bool besideButtons = wanted <= contentsRect().width() || m_toolbar->isHidden();
    if (besideButtons == !toolBarBreak(m_dateBarRow))
        return;
    if (besideButtons)
        removeToolBarBreak(m_dateBarRow);
    else
        insertToolBarBreak(m_dateBarRow);
    // A window that opens next fills the client area as it is with the bars' new lines.
    layout()->activate();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The bars take their lines for the width that they have now, before a window fills the client area.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    keepDateBarWhole();
    QMainWindow::resizeEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A bar that changes its size, as the date bar does with its format.
    if (event->type() == QEvent::LayoutRequest)
        keepDateBarWhole();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The exit looks the open schedule up itself, and must not stop at its having been deleted.
    attempt(
        [this] {
            if (!m_ended && shutDown(*this))
                endProgram();
        },
        Edge::AsIs);
    event->setAccepted(m_ended);
}

void MainWindow::MenuSetupFormActivation()
{
    if (const ChildWindow *window = activeChild())
        offerReportCommands(window->abilities());
    else
        MenuSetupFormDeactivation();
}

void MainWindow::MenuSetupFormDeactivation()
{
    offerReportCommands({});
}

void MainWindow::offerReportCommands(ChildWindow::Abilities abilities)
{
    m_commands.setEnabled("mnuprintreport", abilities.testFlag(ChildWindow::Print));
    m_commands.setEnabled("mnuSaveToPDF", abilities.testFlag(ChildWindow::Print));
    m_commands.setEnabled("mnuPrintPreview", abilities.testFlag(ChildWindow::Preview));
    m_commands.setEnabled("mnuExportReportRtf", abilities.testFlag(ChildWindow::Rtf));
    m_commands.setEnabled("MnuSelectReportFont", abilities.testFlag(ChildWindow::Font));
    m_commands.setEnabled("mnuReportConfig", abilities.testFlag(ChildWindow::Configure));
}

void MainWindow::listWindows()
{
    QMenu *menu = m_commands.menu("mnuWList");
    menu->clear();
    for (ChildWindow *window : m_childArea->windows()) {
        QAction *entry = menu->addAction(withoutMnemonics(window->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(window == activeChild());
        connect(entry, &QAction::triggered, window, [this, window] { m_childArea->bringForward(window); });
    }
}

} // namespace ombrivel
