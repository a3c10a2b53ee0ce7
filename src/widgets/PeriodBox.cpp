#include "widgets/PeriodBox.h"

#include "core/Context.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace ombrivel {

namespace {

constexpr int optionsPerColumn = 3;

} // namespace

PeriodBox::PeriodBox(const Context &context, Variant variant, QWidget *parent)
    : QGroupBox(variant == Variant::Payroll ? "Dates" : "", parent)
    , m_context(context)
    , m_variant(variant)
    , m_start(datePicker("startdate"))
    , m_end(datePicker("enddate"))
    , m_options(new QButtonGroup(this))
{
    using namespace layouts;
    setObjectName("Frame1");
    SetDatePickerFormat(m_start, context.options);
    SetDatePickerFormat(m_end, context.options);
    setDates(DateRange::oneDay(context.session.gdt_CurrentDate));
    m_end->setEnabled(false);

    QHBoxLayout *contents =
        row({grow(column({stretch, form({{"Start Date", m_start}, {"End Date", m_end}}), stretch})),
             makeOptions()});
    contents->insertSpacing(1, fontMetrics().height());
    setLayout(contents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    connect(m_options, &QButtonGroup::idToggled, this, [this](int id, bool chosen) {
        if (chosen)
            choose(Period(id));
    });
    connect(m_start, &QDateEdit::dateChanged, this, &PeriodBox::startChanged);
    connect(m_end, &QDateEdit::dateChanged, this, &PeriodBox::endChanged);
}

PeriodBox::Period PeriodBox::period() const
{
    return Period(m_options->checkedId());
}

QDate PeriodBox::startDate() const
{
    return m_start->date();
}

QDate PeriodBox::endDate() const
{
    return m_end->date();
}

DateRange PeriodBox::range() const
{
    return {startDate(), period() == Period::Day ? startDate() : endDate()};
}

QLayout *PeriodBox::makeOptions()
{
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    const auto add = [&](Period period, const QString &name, const QString &caption) {
        auto *option = named<QRadioButton>(name, caption);
        option->setChecked(period == Period::Day);
        m_options->addButton(option, int(period));
        grid->addWidget(option, grid->count() % optionsPerColumn, grid->count() / optionsPerColumn);
    };
    add(Period::Day, "dayoption", "Day");
    add(Period::Week, "weekoption", "Week");
    if (m_variant == Variant::Leave) {
        add(Period::Month, "monthoption", "Month");
        add(Period::Year, "yearoption", "Year");
        add(Period::Range, "RangeOption", "Date Range");
        add(Period::All, "alloption", "Show All");
    } else {
        add(Period::Range, m_variant == Variant::Conflicts ? "rangeoption" : "daterangeoption", "Date Range");
    }
    return grid;
}

void PeriodBox::choose(Period period)
{
    const QDate start = startDate();
    if (period == Period::Week) {
        setDates(m_context.weekOf(m_variant == Variant::Leave ? m_context.session.gdt_CurrentDate : start));
    } else if (period == Period::Month) {
        setDates(DateRange::starting(QDate(start.year(), start.month(), 1), start.daysInMonth()));
    } else if (period == Period::Year) {
        setDates(DateRange::starting(QDate(start.year(), 1, 1), start.daysInYear()));
    }
    if (period != Period::All)
        m_end->setEnabled(period != Period::Day);
    emit periodChosen();
}

void PeriodBox::startChanged()
{
    const QDate start = startDate();
    if (m_variant == Variant::Hours && period() == Period::Week) {
        setDates(DateRange::starting(start, daysPerWeek));
    } else if ((m_variant == Variant::Hours && start > endDate())
               || (m_variant == Variant::Leave && period() == Period::Day)) {
        setDates(DateRange::oneDay(start));
    }
    emit datesChanged();
}

void PeriodBox::endChanged()
{
    if (m_variant == Variant::Hours && period() == Period::Range && endDate() < startDate())
        setDates(DateRange::oneDay(endDate()));
    emit datesChanged();
}

void PeriodBox::setDates(DateRange days)
{
    const QSignalBlocker quietStart(m_start);
    const QSignalBlocker quietEnd(m_end);
    m_start->setDate(days.first);
    m_end->setDate(days.last);
}

} // namespace ombrivel
