#include "employees/ui/SkillBox.h"

#include "widgets/AmountBox.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QGridLayout>
#include <QSlider>

namespace ombrivel {

namespace {

constexpr int leastSkill = 1;
constexpr int mostSkill = 10;

} // namespace

SkillBox::SkillBox(const QString &boxName, QLayout *scale)
    : m_box(digitsBox(boxName))
    , m_slider(named<QSlider>("skillslider", Qt::Horizontal))
{
    m_box->setFixedWidth(fontMetrics().horizontalAdvance("000000"));
    m_slider->setRange(leastSkill, mostSkill);
    m_slider->setPageStep(1);
    m_slider->setTickPosition(QSlider::TicksBelow);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(0);
    grid->addWidget(m_box, 0, 0);
    grid->addWidget(m_slider, 0, 1);
    if (scale)
        grid->addLayout(scale, 1, 1);
    setLayout(layouts::withoutMargins(grid));
    setFocusProxy(m_box);

    connect(m_box, &QLineEdit::textChanged, this, &SkillBox::followBox);
    connect(m_slider, &QSlider::valueChanged, this, &SkillBox::setLevel);
}

std::optional<int> SkillBox::level() const
{
    return m_box->text().isEmpty() ? std::nullopt : std::optional(m_box->text().toInt());
}

void SkillBox::setLevel(std::optional<int> level)
{
    m_box->setText(level ? QString::number(*level) : QString());
    if (!level) {
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(leastSkill);
    }
}

void SkillBox::followBox()
{
    if (const std::optional<int> typed = level()) {
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(*typed);
    }
    emit changed();
}

} // namespace ombrivel
