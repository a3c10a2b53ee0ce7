#include "schedule/ui/EntryDialog.h"

#include "platform/TextOrder.h"
#include "schedule/EditEntry.h"
#include "schedule/ui/MarkedEmployees.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"
#include "widgets/ItemBox.h"
#include "widgets/Layouts.h"

#include <algorithm>

namespace ombrivel {

namespace {

constexpr int nameWidth = 120;
constexpr int positionWidth = 105;
constexpr int startingHeight = 400;
constexpr int nameCharacters = 20;

/// The item that the box holds, unless it shows the name that the entry was loaded with.
std::optional<KnownItem> changedItem(const ItemBox &box, const QString &loaded)
{
    const KnownItem held = box.held();
    if (held.name == loaded.trimmed())
        return std::nullopt;
    return held;
}

ItemBox *itemBox(const QString &name, ItemKind kind)
{
    return named<ItemBox>(name, name, kind, ItemBox::Lead::Empty, ItemBox::Blanks::Offered, nameCharacters);
}

} // namespace

EntryDialog::EntryDialog(Frame &frame, qint64 schedid)
    : Dialog(frame, "dailyadd", "Edit Schedule")
    , gl_EditSchedId(schedid)
    , m_list(named<MarkedEmployees>("EmplBBlist", nameWidth, positionWidth))
    , m_filter(nameCombo("filtercombo"))
    , m_shift(itemBox("shiftCombo", ItemKind::Shift))
    , m_position(itemBox("PositionCombo", ItemKind::Position))
    , m_section(itemBox("SectionCombo", ItemKind::Section))
    , m_note(textBox("note"))
    , m_start(named<TimeEntry>("TEFrame1", TimeEntry::Variant::EntryDialog))
    , m_end(named<TimeEntry>("TEFrame0", TimeEntry::Variant::EntryDialog))
{
    using namespace layouts;
    QLayout *employees = column({form({{"Sho&w", m_filter}}), grow(m_list)});
    QLayout *details = form({{"&Shift", m_shift},
                             {"Start &Time", row({m_start, stretch})},
                             {"&End Time", row({m_end, stretch})},
                             {"&Position", m_position},
                             {"Se&ction", m_section},
                             {"&Note", m_note}});
    QPushButton *ok = button("Command1", "OK", [this] { save(); });
    QLayout *sides = row({grow(employees), details});
    sides->setSpacing(fontMetrics().height());
    setLayout(column({grow(sides), row({stretch, ok, cancelButton("Command2")})}));
    ok->setDefault(true);
    m_list->setFocus();

    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &EntryDialog::rememberChosenEmployee);
    connect(m_filter, &QComboBox::activated, this, &EntryDialog::LoadEmployeeList);
    connect(m_shift, &QComboBox::activated, this, [this] {
        takeTimesFromShift();
        MarkEmployeeList();
    });
    connect(m_start, &TimeEntry::changed, this, &EntryDialog::MarkEmployeeList);
    connect(m_end, &TimeEntry::changed, this, &EntryDialog::MarkEmployeeList);
}

bool EntryDialog::load()
{
    std::optional<Entry> entry;
    try {
        entry = readEntryToEdit(context(), gl_EditSchedId);
        if (entry) {
            m_entry = *entry;
            showEntry();
        }
    } catch (const ReadFailure &) {
        prompter().warn("There was an error loading the Daily Edit form. Ombrivel will terminate.",
                        "Error Loading Daily Edit Form");
        throw ProgramEnd();
    }
    if (!entry)
        reportMissingEntry();
    return entry.has_value();
}

void EntryDialog::showEvent(QShowEvent *event)
{
    Dialog::showEvent(event);
    // Only now does the list know how many rows it has room for.
    m_list->scrollTo(m_list->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void EntryDialog::showEntry()
{
    m_shifts = readShifts(db());
    m_employees = readPersons(db(), Staff::Active);
    m_rules.emplace(context(), DateRange::oneDay(m_entry.sday));

    // Entries keep the names of deleted shifts, positions and sections, so the stored name is always on
    // offer.
    m_shift->fill(db(), m_entry.shift, m_entry.shift);
    m_position->fill(db(), m_entry.position, m_entry.position);
    m_section->fill(db(), m_entry.section, m_entry.section);
    FillComboSqlAll(m_filter, positionTitles(db()));
    m_note->setText(m_entry.comment);
    m_note->setCursorPosition(0);

    takeTimesFromShift();
    if (m_entry.strttime.isValid())
        m_start->setTime(m_entry.strttime.time());
    if (m_entry.endtime.isValid())
        m_end->setTime(m_entry.endtime.time());
    m_loadedStart = m_start->texts();
    m_loadedEnd = m_end->texts();

    m_chosenEmployee = m_entry.personid;
    LoadEmployeeList();

    // The names decide how wide the list has to be.
    m_list->updateGeometry();
    layout()->activate();
    resize(sizeHint().expandedTo({0, startingHeight}));
}

void EntryDialog::LoadEmployeeList()
{
    std::vector<Person> listed = m_employees;
    if (m_filter->currentIndex() > 0) {
        const QString position = m_filter->currentText().trimmed();
        std::erase_if(listed, [&](const Person &employee) { return !sameText(employee.primpos, position); });
    }

    // Filling the list selects its first row, which is no choice of the user's.
    const qint64 chosen = m_chosenEmployee;
    m_list->setEmployees(options(), listed);
    if (!m_list->setCurrentKey(chosen))
        m_list->selectionModel()->clear();
    m_chosenEmployee = chosen;
    MarkEmployeeList();
}

void EntryDialog::MarkEmployeeList()
{
    const QTime start = m_start->time();
    const QTime end = m_end->time();
    m_list->setMarks([&](qint64 personid) {
        return markOf(*m_rules, personid, m_entry.sday, start, end, MarkOrder::EntryDialog);
    });
    session().gb_EmployeesChanged = false;
}

void EntryDialog::rememberChosenEmployee()
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        m_chosenEmployee = m_list->key(selected.first().row());
}

void EntryDialog::takeTimesFromShift()
{
    const QString name = m_shift->currentText();
    const auto shift = std::ranges::find(m_shifts, name, &Shift::name);
    if (name.isEmpty() || shift == m_shifts.end())
        return;
    m_start->setTime(shift->strttime);
    m_end->setTime(shift->endtime);
}

void EntryDialog::save()
{
    EntryEdit edit{.shift = changedItem(*m_shift, m_entry.shift),
                   .position = changedItem(*m_position, m_entry.position),
                   .section = changedItem(*m_section, m_entry.section)};
    if (m_chosenEmployee != m_entry.personid)
        edit.employee = chosenEmployee();
    if (m_note->text() != m_entry.comment)
        edit.comment = m_note->text();
    if (m_start->texts() != m_loadedStart || m_end->texts() != m_loadedEnd) {
        const std::optional<ClockTimes> times = checkTimes(*m_start, *m_end, prompter());
        if (!times)
            return;
        edit.newTimes = TimeSpan::onDay(m_entry.sday, times->start, times->end);
    }

    switch (saveEditedEntry(context(), m_entry, edit)) {
    case EditOutcome::Saved:
        accept();
        break;
    case EditOutcome::Gone:
        reject();
        reportMissingEntry();
        break;
    case EditOutcome::Stopped:
        break;
    }
}

KnownEmployee EntryDialog::chosenEmployee() const
{
    const auto listed = std::ranges::find(m_employees, m_chosenEmployee, &Person::personid);
    if (listed != m_employees.end())
        return knownEmployee(*listed);
    return {m_chosenEmployee, listedEmployeeName(m_entry.lname, m_entry.fname)};
}

void EntryDialog::reportMissingEntry()
{
    prompter().inform("There are no schedule items to edit.");
    frame().updailyflexform();
}

} // namespace ombrivel
