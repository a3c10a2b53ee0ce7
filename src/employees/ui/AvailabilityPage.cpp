#include "employees/ui/AvailabilityPage.h"

#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QGridLayout>
#include <QPainter>
#include <QRadioButton>
#include <QToolButton>

namespace ombrivel {

using namespace layouts;

namespace {

constexpr std::array<const char *, daysPerWeek> dayCaptions = {"Sun", "Mon", "Tue", "Wed",
                                                               "Thu", "Fri", "Sat"};
constexpr int hoursOnDial = 12;
constexpr int sectionGap = 14;

/// A sample of a paint, which can be clicked like its option button.
class Swatch : public QAbstractButton
{
public:
    explicit Swatch(Paint paint)
        : m_paint(paint)
    {
        setFocusPolicy(Qt::NoFocus);
        const int side = fontMetrics().height() * 3 / 2;
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter painter(this);
        drawHourCell(painter, rect(), m_paint);
    }

private:
    Paint m_paint;
};

/// The labels side by side in equal shares of the width, as the hours below them are.
QHBoxLayout *evenRow(const std::vector<QLabel *> &labels)
{
    QHBoxLayout *line = row({});
    line->setSpacing(0);
    for (QLabel *each : labels) {
        each->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        line->addWidget(each, 1);
    }
    return line;
}

QWidget *setupavailheading()
{
    std::vector<QLabel *> numbers;
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        numbers.push_back(label({}, QString::number((hour + hoursOnDial - 1) % hoursOnDial + 1)));
        numbers.back()->setAlignment(Qt::AlignCenter);
    }
    auto *made = named<QWidget>("headinggrid");
    made->setLayout(withoutMargins(
        column({evenRow({heading("Label6", "am"), heading("Label14", "pm")}), evenRow(numbers)})));
    return made;
}

} // namespace

AvailabilityPage::AvailabilityPage(QWidget *parent)
    : QWidget(parent)
{
    QVBoxLayout *page = column({
        weekGrid(),
        row({stretch, paintChoice("available", "Set Available", Paint::Available), stretch,
             paintChoice("unavailable", "Set Unavailable", Paint::Unavailable), stretch}),
    });
    page->insertSpacing(1, sectionGap);
    page->addSpacing(sectionGap);
    page->addWidget(label("Label23", "Click and hold to set a time range."), 0, Qt::AlignHCenter);
    page->addWidget(label("Label24", "Click on the day name to set the entire day."), 0, Qt::AlignHCenter);
    page->addStretch();
    setLayout(page);
}

QLayout *AvailabilityPage::weekGrid()
{
    auto *grid = new QGridLayout;
    grid->addWidget(setupavailheading(), 0, 1);
    for (int day = 0; day < daysPerWeek; ++day) {
        auto *strip = m_days.at(day) = named<HourStrip>(QString("availGrid1_%1").arg(day));
        auto *wholeDay = named<QToolButton>(QString("daybutton_%1").arg(day));
        wholeDay->setText(dayCaptions.at(day));
        wholeDay->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        connect(wholeDay, &QToolButton::clicked, strip, &HourStrip::paintWholeDay);
        connect(strip, &HourStrip::painted, this, &AvailabilityPage::painted);
        grid->addWidget(wholeDay, day + 1, 0);
        grid->addWidget(strip, day + 1, 1);
    }
    return grid;
}

QLayout *AvailabilityPage::paintChoice(const QString &name, const QString &caption, Paint paint)
{
    auto *option = named<QRadioButton>(name + "option", caption);
    auto *swatch = named<Swatch>(name + "color", paint);
    connect(swatch, &QAbstractButton::clicked, option, &QRadioButton::click);
    connect(option, &QRadioButton::toggled, this, [this, paint](bool chosen) {
        if (chosen) {
            for (HourStrip *strip : m_days)
                strip->setPaint(paint);
        }
    });
    option->setChecked(paint == Paint::Unavailable);
    return row({swatch, option});
}

WeekAvailability AvailabilityPage::availability() const
{
    WeekAvailability week;
    for (int day = 0; day < daysPerWeek; ++day)
        week.at(day) = m_days.at(day)->hours();
    return week;
}

void AvailabilityPage::setAvailability(const WeekAvailability &week)
{
    for (int day = 0; day < daysPerWeek; ++day)
        m_days.at(day)->setHours(week.at(day));
}

} // namespace ombrivel
