#include "schedule/ui/QuickBar.h"

#include "core/Workplace.h"
#include "platform/TextOrder.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/TimeEntry.h"

namespace ombrivel {

using namespace layouts;

namespace {

const QString shiftSetting = QStringLiteral("SBShift");
const QString startSetting = QStringLiteral("SBStrtTime");
const QString endSetting = QStringLiteral("SBEndTime");
const QString positionSetting = QStringLiteral("SBPosition");
const QString sectionSetting = QStringLiteral("SBSection");

constexpr int fieldSpacing = 16;
constexpr int captionSpacing = 6;
constexpr QMargins barMargins(6, 1, 6, 1);

QLayout *field(const QString &labelName, const QString &caption, QWidget *control)
{
    QLabel *captionLabel = label(labelName, caption);
    captionLabel->setBuddy(control);
    QLayout *made = row({captionLabel, control});
    made->setSpacing(captionSpacing);
    return made;
}

/// "09:00 AM"
QString savedForm(const TimeEntry &entry)
{
    const TimeEntry::Texts texts = entry.texts();
    return texts.hour.rightJustified(2, '0') + ':' + texts.minutes.rightJustified(2, '0') + ' ' + texts.amPm;
}

/// The item that the box shows, by its key in the list that filled the box.
KnownItem held(const std::optional<ItemChoices> &list, ItemKind kind, const QComboBox &box)
{
    const QString shown = box.currentText().trimmed();
    return list ? list->named(shown) : KnownItem{kind, 0, shown};
}

} // namespace

QuickBar::QuickBar(Frame &frame)
    : FrameClient(frame)
    , m_shift(nameCombo("shiftCombo"))
    , m_start(named<TimeEntry>("TEFrame1", TimeEntry::Variant::QuickBar))
    , m_end(named<TimeEntry>("TEFrame0", TimeEntry::Variant::QuickBar))
    , m_position(nameCombo("PositionCombo"))
    , m_section(nameCombo("SectionCombo"))
{
    setObjectName("QuickBar");
    setLayout(row({field("shiftlabel", "Shift", m_shift), field("starttimelabel", "Start Time", m_start),
                   field("endtimelabel", "End Time", m_end), field("positionlabel", "Position", m_position),
                   field("sectionlabel", "Section", m_section), stretch}));
    layout()->setSpacing(fieldSpacing);
    layout()->setContentsMargins(barMargins);
    setDefaultTimes();

    on(m_shift, &QComboBox::activated, [this] { shiftCombo_click(); });
    connect(m_start, &TimeEntry::changed, this, &QuickBar::QuickBarChanged);
    connect(m_end, &TimeEntry::changed, this, &QuickBar::QuickBarChanged);
}

void QuickBar::LoadQuickBar()
{
    m_shifts.emplace(db(), ItemKind::Shift);
    FillComboSqlBlank(m_shift, m_shifts->names(), context().settings.GetSetting(shiftSetting));
    takeTimesFromShift();
    if (!restoreTime(*m_start, startSetting) || !restoreTime(*m_end, endSetting))
        setDefaultTimes();
}

void QuickBar::setupquickbar()
{
    m_positions.emplace(db(), ItemKind::Position);
    m_sections.emplace(db(), ItemKind::Section);
    FillComboSqlBlank(m_position, m_positions->names(), context().settings.GetSetting(positionSetting));
    FillComboSqlBlank(m_section, m_sections->names(), context().settings.GetSetting(sectionSetting));
}

void QuickBar::refreshcombo()
{
    const QuickEntry shown = values();
    m_positions.emplace(db(), ItemKind::Position);
    m_sections.emplace(db(), ItemKind::Section);
    m_shifts.emplace(db(), ItemKind::Shift);
    FillComboSqlBlank(m_position, m_positions->names(), shown.position.name);
    FillComboSqlBlank(m_section, m_sections->names(), shown.section.name);
    const QStringList shifts = m_shifts->names();
    FillComboSqlBlank(m_shift, shifts, shown.shift.name);
    if (shifts.isEmpty())
        setDefaultTimes();
    else
        takeTimesFromShift();
}

void QuickBar::save()
{
    UserSettings &settings = context().settings;
    settings.SaveSetting(startSetting, savedForm(*m_start));
    settings.SaveSetting(endSetting, savedForm(*m_end));
    settings.SaveSetting(shiftSetting, m_shift->currentText());
    settings.SaveSetting(positionSetting, m_position->currentText());
    settings.SaveSetting(sectionSetting, m_section->currentText());
}

QuickEntry QuickBar::values() const
{
    return {.start = m_start->time(),
            .end = m_end->time(),
            .shift = held(m_shifts, ItemKind::Shift, *m_shift),
            .position = held(m_positions, ItemKind::Position, *m_position),
            .section = held(m_sections, ItemKind::Section, *m_section)};
}

bool QuickBar::checkTimes()
{
    return ombrivel::checkTimes(*m_start, *m_end, prompter()).has_value();
}

void QuickBar::shiftCombo_click()
{
    if (takeTimesFromShift())
        emit QuickBarChanged();
}

bool QuickBar::takeTimesFromShift()
{
    const QString chosen = values().shift.name;
    if (chosen.isEmpty())
        return false;
    for (const Shift &shift : readShifts(db())) {
        if (sameText(shift.name, chosen)) {
            m_start->setTime(shift.strttime);
            m_end->setTime(shift.endtime);
            return true;
        }
    }
    return false;
}

void QuickBar::setDefaultTimes()
{
    m_start->setTexts({"09", "00", "AM"});
    m_end->setTexts({"05", "00", "PM"});
}

/// False when what was saved is no time. The boxes stay as they are when nothing was saved.
bool QuickBar::restoreTime(TimeEntry &entry, const QString &setting)
{
    const QString saved = context().settings.GetSetting(setting);
    if (saved.isEmpty())
        return true;
    entry.setTexts({saved.left(2), saved.mid(3, 2), saved.right(2)});
    return entry.time().isValid() && (saved.endsWith("AM") || saved.endsWith("PM"));
}

} // namespace ombrivel
