#include "employees/ui/AdditionalPage.h"

#include "employees/ui/DesiredShiftDialog.h"
#include "employees/ui/ListPanel.h"
#include "employees/ui/QualificationDialog.h"
#include "employees/ui/SkillBox.h"
#include "widgets/AmountBox.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"
#include "widgets/ItemBox.h"
#include "widgets/Layouts.h"

namespace ombrivel {

using namespace layouts;

namespace {

constexpr int sectionGap = 12;

struct Wording
{
    const char *qualificationsTitle;
    const char *addQualification;
    const char *deleteQualification;
    const char *addDesiredShift;
    const char *deleteDesiredShift;
};

constexpr Wording editorWording = {"Additional Employee Qualifications", "addqualificationbutton",
                                   "deletequalificationbutton", "adddesiredshiftbutton",
                                   "deletedesiredshiftbutton"};
constexpr Wording wizardWording = {"Qualifications", "Command9", "Command10", "Command8", "Command7"};

TableRow rowOf(const Qualification &held)
{
    return {{held.position, held.slevel ? QString::number(*held.slevel) : QString(),
             held.hourlyrate ? formatCurrency(held.hourlyrate->exact()) : QString()},
            held.qualid};
}

TableRow rowOf(const DesiredShift &wish)
{
    return {{weekdayName(wish.sday), wish.shift, wish.position}, wish.id};
}

template <typename Item>
std::vector<TableRow> rowsOf(const std::vector<Item> &items)
{
    std::vector<TableRow> rows;
    rows.reserve(items.size());
    for (const Item &item : items)
        rows.push_back(rowOf(item));
    return rows;
}

} // namespace

AdditionalPage::AdditionalPage(Frame &frame, Host host, const EmployeeLists &lists)
    : FrameClient(frame)
    , m_host(host)
    , m_lists(lists)
    , m_position(new ItemBox("PositionCombo", ItemKind::Position, ItemBox::Lead::None))
    , m_rate(named<AmountBox>("hourlyrate"))
    , m_hours(digitsBox("hoursperweek"))
    , m_shifts(digitsBox("shiftsperweek"))
    , m_skill(new SkillBox("primaryskill"))
    , m_qualifications(named<RowGrid>("qualificationsGrid"))
    , m_desiredShifts(named<RowGrid>("desiredshiftgrid"))
{
    SelectAllText(m_hours);
    QLabel *shiftsLabel = label("shiftsperweeklabel", "Shifts per Week");
    shiftsLabel->setBuddy(m_shifts);
    for (QWidget *hidden : std::initializer_list<QWidget *>{shiftsLabel, m_shifts}) {
        hidden->setParent(this);
        hidden->hide();
    }
    m_qualifications->setColumns(
        {{"Position"}, {"Skill Level", 0, Qt::AlignRight}, {"Hourly Rate", 0, Qt::AlignRight}});
    m_desiredShifts->setColumns({{"Day"}, {"Shift"}, {"Position"}});
    QVBoxLayout *page = column({payFields(), grow(listPanels())});
    page->insertSpacing(1, sectionGap);
    setLayout(page);

    connect(m_position, &QComboBox::activated, this, &AdditionalPage::positionChosen);
    connect(m_position, &QComboBox::activated, this, &AdditionalPage::detailChanged);
    connect(m_rate, &QLineEdit::textEdited, this, &AdditionalPage::detailChanged);
    connect(m_rate, &QLineEdit::inputRejected, this, &AdditionalPage::detailChanged);
    connect(m_hours, &QLineEdit::textEdited, this, &AdditionalPage::detailChanged);
    connect(m_shifts, &QLineEdit::textEdited, this, &AdditionalPage::detailChanged);
    connect(m_skill, &SkillBox::changed, this, &AdditionalPage::detailChanged);
}

QLayout *AdditionalPage::payFields()
{
    return row({grow(form({
                    {"Primary Postion", m_position},
                    {"Primary Hourly Rate", m_rate},
                    {"Hours per Week", m_hours},
                    {"Skill Level", m_skill},
                })),
                stretch});
}

QLayout *AdditionalPage::listPanels()
{
    const Wording &words = m_host == Host::Editor ? editorWording : wizardWording;
    return row({
        grow(listPanel("Frame2", words.qualificationsTitle, m_qualifications,
                       {button(words.addQualification, "Add...", [this] { addQualification(); }),
                        button(words.deleteQualification, "Del", [this] { deleteQualification(); })},
                       context().rights)),
        grow(listPanel("Frame3", "Desired Shifts", m_desiredShifts,
                       {button(words.addDesiredShift, "Add...", [this] { addDesiredShift(); }),
                        button(words.deleteDesiredShift, "Del", [this] { deleteDesiredShift(); })},
                       context().rights)),
    });
}

void AdditionalPage::showRecord(const EmployeeRecord &record, bool listPositions)
{
    if (listPositions)
        m_position->fill(db(), record.primpos.value_or(QString()));
    else
        m_position->clear();
    m_rate->setAmount(record.hourlyrate);
    m_hours->setText(record.hoursperweek ? formatDecimal(*record.hoursperweek) : QString());
    m_shifts->setText(record.shiftsperweek ? formatDecimal(*record.shiftsperweek) : QString());
    m_skill->setLevel(record.skilllevel);
}

void AdditionalPage::gather(EmployeeRecord &record) const
{
    record.primpos = m_position->currentIndex() < 0 ? std::nullopt : std::optional(primaryPosition().name);
    record.hourlyrate = m_rate->amount();
    record.hoursperweek = parseDecimal(m_hours->text());
    record.shiftsperweek = parseDecimal(m_shifts->text());
    record.skilllevel = m_skill->level();
}

void AdditionalPage::loadLists(RowGrid::Selection selection)
{
    loaddesiredshifts(selection);
    loadqualifications(selection);
}

void AdditionalPage::loadqualifications(RowGrid::Selection selection)
{
    try {
        m_qualifications->showRows(rowsOf(m_lists.qualifications()), selection);
    } catch (const ReadFailure &failure) {
        m_qualifications->clear();
        const QString text = "Error loading qualifications. [Edit Staff]";
        prompter().warn(m_host == Host::Editor ? text : text + ' ' + failure.description());
    }
}

void AdditionalPage::loaddesiredshifts(RowGrid::Selection selection)
{
    try {
        m_desiredShifts->showRows(rowsOf(m_lists.desiredShifts()), selection);
    } catch (const ReadFailure &) {
        m_desiredShifts->clear();
        prompter().warn("Error loading desired shift grid. [Edit Staff]");
    }
}

KnownItem AdditionalPage::primaryPosition() const
{
    return m_position->held();
}

QString AdditionalPage::primaryPositionNow()
{
    return m_position->nameNow(db()).value_or(primaryPosition().name);
}

bool AdditionalPage::requirePrimaryPosition(const QString &refusal) const
{
    const bool chosen = !primaryPosition().name.isEmpty();
    if (!chosen)
        prompter().show({refusal, "Add New Employee"});
    return chosen;
}

void AdditionalPage::addQualification()
{
    if (!requirePrimaryPosition("You must select a primary position for an employee before you can add "
                                "additional qualifications."))
        return;
    emit detailChanged();
    QualificationDialog(frame(), m_lists, primaryPositionNow()).run();
    loadqualifications();
}

void AdditionalPage::deleteQualification()
{
    if (const std::optional<qint64> qualid = m_qualifications->currentKey()) {
        m_lists.deleteQualification(*qualid);
        emit detailChanged();
    }
    loadqualifications();
}

void AdditionalPage::addDesiredShift()
{
    if (!requirePrimaryPosition(
            "You must select a primary position for an employee before you can add desired shifts."))
        return;
    emit detailChanged();
    DesiredShiftDialog(frame(), m_lists, primaryPositionNow()).run();
    loaddesiredshifts();
}

void AdditionalPage::deleteDesiredShift()
{
    if (const std::optional<qint64> id = m_desiredShifts->currentKey()) {
        m_lists.deleteDesiredShift(*id);
        emit detailChanged();
    }
    loaddesiredshifts();
}

} // namespace ombrivel
