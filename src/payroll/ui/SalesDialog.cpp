#include "payroll/ui/SalesDialog.h"

#include "core/OpenSchedule.h"
#include "payroll/Costing.h"
#include "payroll/DailySales.h"
#include "platform/DateFormat.h"
#include "widgets/AmountBox.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <algorithm>

namespace ombrivel {

using namespace layouts;

SalesDialog::SalesDialog(Frame &frame, QDate day)
    : Dialog(frame, "AddSalesForm", "Add Daily Sales Data")
    , m_weekOf(datePicker("WeekofDate"))
{
    keepPosition();
    m_weekOf->setDate(day);
    auto *line = named<QFrame>("Line1");
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    QVBoxLayout *contents =
        column({form({{"Add Sales Data for the Week of:", m_weekOf}}), line, makeDays(), stretch});
    setLayout(contents);

    // Made last, so that the buttons follow the boxes in the tab order.
    QPushButton *ok = defaultButton("OKButton", "OK", [this] {
        if (offerToSave())
            accept();
    });
    contents->addLayout(row({stretch, ok, cancelButton("CancelButton", "Close")}));
    on(m_weekOf, &QDateEdit::dateChanged, [this] { changeWeek(); });
}

bool SalesDialog::load()
{
    LoadWeekSales();
    return true;
}

QLayout *SalesDialog::makeDays()
{
    auto *days = new QGridLayout;
    days->addWidget(heading("Label3", "Day"), 0, 0);
    days->addWidget(heading("Label4", "Total Daily Sales"), 0, 1, Qt::AlignRight);
    for (int index = 0; index < daysPerWeek; ++index) {
        m_days[index] = label(QString("day%1").arg(index + 1));
        m_sales[index] = named<AmountBox>(QString("Sales(%1)").arg(index));
        m_days[index]->setBuddy(m_sales[index]);
        days->addWidget(m_days[index], index + 1, 0);
        days->addWidget(m_sales[index], index + 1, 1);
        on(m_sales[index], &QLineEdit::textEdited, [this] { noteEdit(); });
        on(m_sales[index], &QLineEdit::inputRejected, [this] { noteEdit(); });
    }
    days->setColumnStretch(0, 1);
    days->setColumnStretch(1, 1);
    return days;
}

void SalesDialog::noteEdit()
{
    lb_SalesChanged = true;
    ldt_SalesWeekDate = m_weekOf->date();
}

void SalesDialog::changeWeek()
{
    if (offerToSave()) {
        LoadWeekSales();
    } else {
        const QSignalBlocker quiet(m_weekOf);
        m_weekOf->setDate(ldt_SalesWeekDate);
    }
}

void SalesDialog::LoadWeekSales()
{
    WeekSales sales;
    const bool wasRead = frame().attempt([&] { sales = readWeekSales(context(), m_weekOf->date()); });
    const QDate first = context().weekOf(m_weekOf->date()).first;
    for (int index = 0; index < daysPerWeek; ++index) {
        m_days[index]->setText(formatDate(first.addDays(index), payrollDayFormat));
        // Saving a week that could not be read would write over figures which nobody has seen.
        m_sales[index]->setEnabled(wasRead);
        m_sales[index]->setAmount(sales[index]);
    }
}

bool SalesDialog::offerToSave()
{
    if (lb_SalesChanged && prompter().confirm("Save sales data?", Icon::Information, "Enter Sales Data")
        && !SaveWeekSales())
        return false;
    lb_SalesChanged = false;
    return true;
}

bool SalesDialog::SaveWeekSales()
{
    WeekSales sales;
    std::ranges::transform(m_sales, sales.begin(), &AmountBox::amount);
    try {
        return storeWeekSales(context(), ldt_SalesWeekDate, sales);
    } catch (const ScheduleVanished &) {
        // Nothing may be stored under the empty name that the program goes on with.
        scheduleVanished();
        throw;
    } catch (const ReportedFailure &) {
        return false; // The user has been told, and may try again.
    }
}

} // namespace ombrivel
