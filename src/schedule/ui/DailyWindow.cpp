#include "schedule/ui/DailyWindow.h"

#include "platform/DateFormat.h"
#include "printing/DailyPrintout.h"
#include "printing/ui/ListPrinting.h"
#include "printing/ui/Output.h"
#include "schedule/DayFigures.h"
#include "schedule/Rules.h"
#include "schedule/ui/DailyGrid.h"
#include "schedule/ui/EmployeeList.h"
#include "schedule/ui/InfoPanel.h"
#include "schedule/ui/QuickBar.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QShortcut>

namespace ombrivel {

using namespace layouts;

namespace {

constexpr double dateFontScale = 1.3;
constexpr int figureSpacing = 24;

} // namespace

DailyWindow::DailyWindow(Frame &frame, QuickBar &quickBar)
    : ChildWindow(frame, Form::dailyflexgrid, "Daily Schedule", Print | Preview | Rtf)
    , m_quickBar(quickBar)
    , m_grid(named<DailyGrid>("Grid1", context()))
    , m_employees(named<EmployeeList>("lstlist", context(), *m_grid))
    , m_info(named<InfoPanel>("Picture2", context()))
    , m_date(heading("datelabeldailyflex"))
    , m_laborCost(heading("LaborEstimate"))
    , m_totalHours(heading("TotalHours"))
{
    layOut();
    connectControls();
    addKeys();
    m_grid->setFocus();
}

void DailyWindow::layOut()
{
    QFont large = m_date->font();
    large.setPointSizeF(large.pointSizeF() * dateFontScale);
    m_date->setFont(large);

    QLabel *listHeading = heading("emplistlabel", "Employees");
    listHeading->setMinimumHeight(m_date->sizeHint().height());
    auto *employeeFrame = named<QWidget>("employeeframe");
    employeeFrame->setLayout(withoutMargins(column({listHeading, grow(m_employees), m_info})));

    QHBoxLayout *figures = row({stretch, m_totalHours, m_laborCost});
    figures->setSpacing(figureSpacing);
    QHBoxLayout *buttons = row({
        button("addfromlv", "Add", [this] { addfromlv_Click(); }),
        button("Command2", "Edit", [this] { Command2_Click(); }),
        button("Command3", "Delete", [this] { Command3_Click(); }),
        button("Command4", "Refresh", [this] { refreshFromFile(); }),
        stretch,
        button("PreviewButton", "Preview", [this] { previewList(frame(), *m_grid, printTitle()); }),
        button("printbutton", "Print", [this] { printList(frame(), *m_grid, printTitle()); }),
    });
    setLayout(row({employeeFrame, grow(column({m_date, grow(m_grid), figures, buttons}))}));

    if (!context().rights.allows(Right::Payroll))
        m_laborCost->hide();
}

void DailyWindow::connectControls()
{
    on(m_grid, &DailyGrid::doubleClicked, [this] { discardUndoAndEdit(); });
    on(m_grid, &DailyGrid::deletePressed, [this] { Command3_Click(); });
    on(m_grid, &DailyGrid::popUpRequested, [this](const QPoint &position, int entriesMeant) {
        offerPopUpCommands(entriesMeant);
        frame().showPopUp("mnudailgridrightclick", position);
    });

    // The figures are of the open schedule, which a colleague may have renamed or deleted since this window
    // read it.
    on(m_employees, &EmployeeList::picked, [this] { showHighlightedEmployee(); });
    on(m_employees, &EmployeeList::doubleClicked, [this] { openEmployeeByDoubleClick(); });
    on(m_employees, &EmployeeList::sortChosen, [this] { EmplBBlistLoad(); });
    on(m_employees, &EmployeeList::popUpRequested,
       [this](const QPoint &position) { frame().showPopUp("mnudailygridlistviewrightclick", position); });
    on(m_employees, &EmployeeList::droppedOnTarget, [this] { dropEmployee(); });
    connect(m_employees, &EmployeeList::draggedOverTarget, m_grid, &DailyGrid::setDropHighlighted);

    on(&m_quickBar, &QuickBar::QuickBarChanged, [this] { EmplBBListUpdate(); });
}

void DailyWindow::addKey(const QString &keys, std::function<void()> command)
{
    auto *shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    shortcut->setAutoRepeat(false);
    on(shortcut, &QShortcut::activated, std::move(command));
}

void DailyWindow::addKeys()
{
    setClosesOnEscape();
    addKey("Ctrl+X", [this] { dailyflexgridcut(CutUndo::Offered); });
    addKey("Ctrl+C", [this] { dailyflexgridcopy(); });
    addKey("Ctrl+V", [this] { dailyflexgridpaste(); });
    addKey("Ctrl+6", [this] { changeDataLocation(); });
    addKey("Alt+Left", [this] { frame().datechange(session().gdt_CurrentDate.addDays(-1)); });
    addKey("Alt+Right", [this] { frame().datechange(session().gdt_CurrentDate.addDays(1)); });
}

// The window opens whatever fails here, so that the user can try Refresh.
bool DailyWindow::load()
{
    if (!std::exchange(session().gb_DailyLoadedOnce, true)) {
        m_welcomes = options().gi_RunNumber == 1;
        try {
            m_quickBar.setupquickbar();
        } catch (const ReadFailure &failure) {
            prompter().warn("Unable to load Daily Form [Form_Load]." + failure.description());
        }
    }
    frame().attempt([this] { react(Change::DailyContents); });
    return true;
}

void DailyWindow::activated()
{
    offerMenuCommands();
    reloadChangedEmployees();
    if (std::exchange(m_welcomes, false))
        frame().showModal(Form::firstrun);
}

void DailyWindow::deactivated()
{
    offerMenuCommands();
}

void DailyWindow::react(Change change)
{
    switch (change) {
    case Change::Day:
        showDay();
        EmplBBListUpdate();
        break;
    case Change::DailyContents:
        showDay();
        EmplBBlistLoad();
        break;
    case Change::Employees:
        EmplBBlistLoad();
        break;
    case Change::DailyFigures:
        DisplayLaborCosts();
        break;
    default:
        break;
    }
}

void DailyWindow::refresh()
{
    frame().updailyflexform();
}

void DailyWindow::print(const PrintTarget &target)
{
    PrintOrPdf(frame(), PrintDailySchedule(context()), target);
}

void DailyWindow::preview()
{
    frame().showChild(Form::ReportDaily);
}

void DailyWindow::showDay()
{
    const QString day = formatDate(session().gdt_CurrentDate, gs_DailyCaptionDateFormat);
    m_date->setText(day);
    setWindowTitle("Daily Schedule - " + day);
    upschedgrid();
}

void DailyWindow::refreshFromFile()
{
    upschedgrid();
}

void DailyWindow::upschedgrid()
{
    try {
        const std::vector<Entry> entries =
            readDailyEntries(db(), session().openScheduleName(), DateRange::oneDay(session().gdt_CurrentDate),
                             options().gs_DailySort);
        m_grid->showEntries(entries, PositionColors(readPositions(db())));
        offerMenuCommands();
        DisplayLaborCosts(entries);
    } catch (const ReadFailure &) {
        // What is on the screen may belong to another day.
        m_grid->showEntries({}, {});
        m_laborCost->clear();
        m_totalHours->clear();
        offerMenuCommands();
        prompter().warn("Error occurred while updating daily schedule.");
        throw;
    }
}

void DailyWindow::DisplayLaborCosts()
{
    const QDate day = session().gdt_CurrentDate;
    showFigures([&] { return LaborCostDay(context(), day); }, [&] { return DayHoursTotal(context(), day); });
}

void DailyWindow::DisplayLaborCosts(std::span<const Entry> dayEntries)
{
    showFigures([&] { return LaborCostDay(context(), dayEntries); },
                [&] { return DayHoursTotal(dayEntries); });
}

void DailyWindow::showFigures(const std::function<Fraction()> &laborCost,
                              const std::function<Fraction()> &totalHours)
{
    m_laborCost->setText(options().gb_ShowLaborCostsOnDailyForm
                             ? "Labor Cost: " + formatNumber(laborCost(), u"$00.00")
                             : QString());
    m_totalHours->setText(options().gb_ShowTotalHoursOnDailyForm
                              ? "Total Hours: " + formatNumber(totalHours(), u"0.00")
                              : QString());
}

void DailyWindow::EmplBBlistLoad()
{
    m_employees->load();
    EmplBBListUpdate();
}

void DailyWindow::EmplBBListUpdate()
{
    const QDate day = session().gdt_CurrentDate;
    const QuickEntry bar = m_quickBar.values();
    const Rules rules(context(), DateRange::oneDay(day));
    m_employees->setMarks([&](qint64 personid) {
        return markOf(rules, personid, day, bar.start, bar.end, MarkOrder::DailyList);
    });
    showHighlightedEmployee();
    session().gb_EmployeesChanged = false;
}

void DailyWindow::EmplBBListUpdateOne(std::span<const Entry> changed)
{
    const QDate day = session().gdt_CurrentDate;
    const QuickEntry bar = m_quickBar.values();
    const Rules rules(context(), DateRange::oneDay(day));
    for (const Entry &entry : changed) {
        m_employees->setMark(entry.personid,
                             markOf(rules, entry.personid, day, bar.start, bar.end, MarkOrder::AfterChange));
    }
    showHighlightedEmployee();
}

void DailyWindow::reloadChangedEmployees()
{
    if (session().gb_EmployeesChanged)
        EmplBBlistLoad();
}

qint64 DailyWindow::highlightedEmployee() const
{
    return m_employees->highlighted();
}

void DailyWindow::showHighlightedEmployee()
{
    offerMenuCommands();
    m_info->UpdateDailyFlexEmpInfo(m_employees->highlighted());
}

void DailyWindow::offerMenuCommands()
{
    const bool active = frame().activeChild() == this;
    const bool hasEntries = m_grid->rowCount() > 0;
    for (const char *command : {"mnuScheduleEdit", "mnudelete", "mnudeleteday"})
        frame().setCommandEnabled(command, active && hasEntries);
    for (const char *command : {"mnuEmployeeEdit", "mnuEmployeeDelete"})
        frame().setCommandEnabled(command, active && m_employees->highlighted() != unassignedId);
    offerPopUpCommands(hasEntries ? 1 : 0);
}

void DailyWindow::offerPopUpCommands(int entriesMeant)
{
    frame().setCommandEnabled("mnudailygridrightclickedit", entriesMeant == 1);
    for (const char *command :
         {"mnudailygridrightclickcut", "mnudailygridrightclickcopy", "mnudailygridrightclickremove"})
        frame().setCommandEnabled(command, entriesMeant > 0);
}

QString DailyWindow::printTitle() const
{
    return "Daiy Schedule for " + formatDate(session().gdt_CurrentDate, options().gs_ReportDateFormat);
}

} // namespace ombrivel
