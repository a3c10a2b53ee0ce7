#include "schedule/ui/QuickBar.h"

#include "core/Workplace.h"
#include "platform/TextOrder.h"
#include "widgets/Controls.h"
#include "widgets/ItemBox.h"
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

ItemBox *itemBox(const QString &name, ItemKind kind)
{
    return named<ItemBox>(name, name, kind, ItemBox::Lead::Blank);
}

} // namespace

QuickBar::QuickBar(Frame &frame)
    : FrameClient(frame)
    , m_shift(itemBox("shiftCombo", ItemKind::Shift))
    , m_start(named<TimeEntry>("TEFrame1", TimeEntry::Variant::QuickBar))
    , m_end(named<TimeEntry>("TEFrame0", TimeEntry::Variant::QuickBar))
    , m_position(itemBox("PositionCombo", ItemKind::Position))
    , m_section(itemBox("SectionCombo", ItemKind::Section))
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
    m_shift->fill(db(), context().settings.GetSetting(shiftSetting));
    takeTimesFromShift();
    if (!restoreTime(*m_start, startSetting) || !restoreTime(*m_end, endSetting))
        setDefaultTimes();
}

void QuickBar::setupquickbar()
{
    m_position->fill(db(), context().settings.GetSetting(positionSetting));
    m_section->fill(db(), context().settings.GetSetting(sectionSetting));
}

void QuickBar::refreshcombo()
{
    m_position->refill(db());
    m_section->refill(db());
    m_shift->refill(db());
    if (m_shift->count() <= 1) // The blank alone: there is no shift.
        setDefaultTimes();
    else
        takeTimesFromShift();
}

void QuickBar::save()
{
    UserSettings &settings = context().settings;
    settings.SaveSetting(startSetting, savedForm(*m_start));
    settings.SaveSetting(endSetting, savedForm(*m_end));
    // A colleague may have renamed an item since the bar last read its lists: the next start looks for the
    // name that the item has now. Without the data file, the name shown.
    for (const auto &[setting, box] :
         {std::pair{shiftSetting, m_shift}, {positionSetting, m_position}, {sectionSetting, m_section}}) {
        std::optional<QString> name;
        try {
            name = box->nameNow(db());
        } catch (const ReadFailure &) {
        }
        settings.SaveSetting(setting, name.value_or(box->currentText()));
    }
}

QuickEntry QuickBar::values() const
{
    return {.start = m_start->time(),
            .end = m_end->time(),
            .shift = m_shift->held(),
            .position = m_position->held(),
            .section = m_section->held()};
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
    // The list may show a name that a colleague has changed since: the times are those of its shift now.
    const std::optional<KnownItem> chosen = m_shift->chosen();
    const std::optional<QString> name = chosen ? currentName(db(), *chosen) : std::nullopt;
    if (!name || name->isEmpty())
        return false;
    for (const Shift &shift : readShifts(db())) {
        if (sameText(shift.name, *name)) {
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
