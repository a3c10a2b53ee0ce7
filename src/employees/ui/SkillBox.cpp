#include "employees/ui/SkillBox.h"

#include "widgets/AmountBox.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QGridLayout>
#include <QSlider>
#include <QValidator>

#include <algorithm>

namespace ombrivel {

namespace {

constexpr int leastSkill = 1;
constexpr int mostSkill = 10;

/// The number that the box's digits make, in whatever script they are written.
std::optional<int> numberOf(const QString &digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    int number = 0;
    for (const QChar digit : digits)
        number = number * 10 + std::max(0, digit.digitValue());
    return number;
}

/// Takes what the box's own validator takes, as long as it is a level of the scale: no route can store
/// another.
class LevelValidator : public QValidator
{
public:
    LevelValidator(const QValidator *digits, QObject *parent)
        : QValidator(parent)
        , m_digits(digits)
    {}

    State validate(QString &input, int &position) const override
    {
        const State digits = m_digits ? m_digits->validate(input, position) : Acceptable;
        const std::optional<int> level = numberOf(input);
        if (digits == Invalid || !level)
            return digits;
        return *level >= leastSkill && *level <= mostSkill ? digits : Invalid;
    }

private:
    const QValidator *m_digits;
};

} // namespace

SkillBox::SkillBox(const QString &boxName, QLayout *scale)
    : m_box(digitsBox(boxName, 2))
    , m_slider(named<QSlider>("skillslider", Qt::Horizontal))
{
    m_box->setValidator(new LevelValidator(m_box->validator(), m_box));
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
    return numberOf(m_box->text());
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
