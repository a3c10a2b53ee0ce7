#include "schedule/ui/WeekView.h"

#include "schedule/ui/WeekGrid.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"
#include "widgets/ItemBox.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"

#include <QCheckBox>

namespace ombrivel {

namespace {

const QString noFilter = QStringLiteral("All");

template <typename Box>
Box *filterBox(Box *box)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QLabel *captionOf(QWidget *control, const QString &name, const QString &text)
{
    QLabel *caption = label(name, text);
    caption->setBuddy(control);
    return caption;
}

} // namespace

WeekView::WeekView(Frame &frame, PrintWeeklyReport printReport)
    : ChildWindow(frame, Form::week, "Weekly Schedule", Print)
    , m_printReport(std::move(printReport))
    , m_employee(filterBox(nameCombo("employeeCombo", 18)))
    , m_shift(filterBox(
          new ItemBox("shiftCombo", ItemKind::Shift, ItemBox::Lead::All, ItemBox::Blanks::Left, 12)))
    , m_showHours(named<QCheckBox>("hourscheck", "Show Hours"))
    , m_grid(named<WeekGrid>("Grid1"))
{
    using namespace layouts;
    const auto build = [this] { BuildWeekGrid(); };
    setLayout(column(
        {row({captionOf(m_employee, "Label2", "Employee"), m_employee, captionOf(m_shift, "Label1", "Shift"),
              m_shift, m_showHours, stretch, button("printbutton", "Print", [this] { print({}); }),
              button("refreshbutton", "Refresh", build), closeButton("closebutton")}),
         grow(m_grid)}));
    resize(fromTwips(12000, 7500).expandedTo(sizeHint()));

    on(m_employee, &QComboBox::activated, build);
    on(m_shift, &QComboBox::activated, build);
    on(m_showHours, &QCheckBox::clicked, build);
}

bool WeekView::load()
{
    WeekStaff staff;
    try {
        m_shift->fill(db());
        staff = readWeekStaff(db());
        FillEmployeeComboAll(m_employee, staff.named);
        m_employee->setCurrentIndex(0);
    } catch (const ReadFailure &) {
        prompter().warn("Error loading Weekly Schedule. Form Load");
        return true;
    }
    BuildWeekGrid(staff.active);
    return true;
}

void WeekView::print(const PrintTarget &target)
{
    if (m_showHours->isChecked())
        options().gb_RepWeekEmpTotalHrs = true;
    m_printReport(target);
}

void WeekView::BuildWeekGrid(std::optional<std::span<const Person>> staff)
{
    const std::optional<WeekFilter> chosen = filter();
    if (!chosen) {
        reportFailedBuild();
        return;
    }
    try {
        const DateRange week = context().weekOf(session().gdt_CurrentDate);
        m_grid->showWeek(week, staff ? readWeekOverview(context(), week, *chosen, *staff)
                                     : readWeekOverview(context(), week, *chosen));
    } catch (const ReadFailure &) {
        reportFailedBuild();
    }
}

std::optional<WeekFilter> WeekView::filter()
{
    WeekFilter chosen;
    // Renamed since, here or on another computer, the shift's entries have its new name.
    chosen.shift = m_shift->nameNow(db());

    const QString name = m_employee->currentText();
    if (name == noFilter)
        return chosen;
    // Of two namesakes, the one who was picked.
    const int picked = m_employee->currentIndex();
    const int item = m_employee->itemText(picked) == name ? picked : m_employee->findText(name);
    if (item < 0)
        return std::nullopt;
    chosen.personid = m_employee->itemData(item).toLongLong();
    return chosen;
}

void WeekView::reportFailedBuild()
{
    prompter().warn("Error loading weekly/hour gridd");
}

} // namespace ombrivel
