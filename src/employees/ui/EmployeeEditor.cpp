#include "employees/ui/EmployeeEditor.h"

#include "core/Person.h"
#include "core/Workplace.h"
#include "employees/EmployeeRights.h"
#include "employees/ui/EmployeePages.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

#include <QListWidget>

namespace ombrivel {

namespace {

constexpr auto caption = "Edit Employee";
constexpr int personidRole = Qt::UserRole;
constexpr int listCharacters = 26;

QString listedName(const QString &lname, const QString &fname)
{
    return lname + ", " + fname;
}

qint64 personidOf(const QListWidgetItem *item)
{
    return item->data(personidRole).toLongLong();
}

} // namespace

EmployeeEditor::EmployeeEditor(Frame &frame)
    : Dialog(frame, "EditStaff", caption)
    , m_list(named<QListWidget>("List1"))
    , m_pages(new EmployeePages(frame, Host::Editor))
    , m_save(button("Command1", "&Save", [this] { save(); }))
{
    using namespace layouts;
    m_list->setUniformItemSizes(true);
    m_list->setSpacing(2);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFixedWidth(listCharacters * fontMetrics().averageCharWidth());
    QPushButton *close = button("Command2", "&Close", [this] {
        if (settleChanges())
            accept();
    });
    setLayout(row({m_list, grow(column({row({stretch, m_save, close}), grow(m_pages)}))}));
    resize(900, 520);

    // A move may be called off, and the list cannot be set back while it still handles the click or key.
    m_listSettled.setSingleShot(true);
    connect(m_list, &QListWidget::itemSelectionChanged, &m_listSettled, qOverload<>(&QTimer::start));
    on(&m_listSettled, &QTimer::timeout, [this] { followList(); });
}

bool EmployeeEditor::load()
{
    if (!requireViewEmployees(context()))
        return false;
    upemployeelist();
    loademployee();
    if (context().rights.allows(Right::Payroll))
        m_pages->setCurrentIndex(session().gi_EmployeeEditorTab);
    return true;
}

void EmployeeEditor::unload()
{
    m_listSettled.stop();
    session().gi_EmployeeEditorTab = m_pages->currentIndex();
}

void EmployeeEditor::upemployeelist()
{
    for (const Person &person : readPersons(db(), Staff::All)) {
        auto *item = new QListWidgetItem(listedName(person.lname, person.fname));
        item->setData(personidRole, person.personid);
        m_list->addItem(item);
    }
    selectCurrentInList();
}

QListWidgetItem *EmployeeEditor::currentEmployeeItem() const
{
    for (int row = 0; row < m_list->count(); ++row) {
        if (personidOf(m_list->item(row)) == session().gi_CurrentPersonId)
            return m_list->item(row);
    }
    return nullptr;
}

void EmployeeEditor::selectCurrentInList()
{
    const QSignalBlocker quiet(m_list);
    m_list->setCurrentItem(currentEmployeeItem(), QItemSelectionModel::ClearAndSelect);
}

void EmployeeEditor::followList()
{
    const QListWidgetItem *chosen = m_list->selectedItems().value(0);
    const bool moves = chosen && chosen != currentEmployeeItem();
    // A user who cannot save is not asked to.
    if (moves && (!context().rights.allows(Right::Employee) || settleChanges())) {
        session().gi_CurrentPersonId = personidOf(chosen);
        session().gb_EmployeesChanged = true;
        loademployee();
    }
    selectCurrentInList();
}

void EmployeeEditor::loademployee()
{
    try {
        const WeekAvailability availability = loadavailability(db(), session().gi_CurrentPersonId);
        if (const auto record = readEmployeeRecord(db(), session().gi_CurrentPersonId)) {
            m_pages->showEmployee(*record, availability);
            takeShown();
            showName(record->lname, record->fname);
            setEditable(true);
            return;
        }
        const QListWidgetItem *listed = currentEmployeeItem();
        showNoEmployee();
        reportMissingEmployee(context(), {session().gi_CurrentPersonId, listed ? listed->text() : QString()});
    } catch (const ReportedFailure &) {
        showNoEmployee();
        prompter().warn("Error occurred loading Edit Staff form.");
    }
}

void EmployeeEditor::showNoEmployee()
{
    setEditable(false);
    setWindowTitle(caption);
    m_pages->showEmployee({}, {}, EmployeePages::Positions::Unlisted);
}

void EmployeeEditor::setEditable(bool editable)
{
    m_pages->setEnabled(editable);
    m_save->setEnabled(editable);
}

void EmployeeEditor::takeShown()
{
    m_shown = m_pages->record();
    m_shownAvailability = m_pages->availability();
}

void EmployeeEditor::showName(const QString &lname, const QString &fname)
{
    const QString name = listedName(lname, fname);
    setWindowTitle("Edit Employee - " + name);
    if (QListWidgetItem *item = currentEmployeeItem())
        item->setText(name);
}

bool EmployeeEditor::save()
{
    const EmployeeEdit edit{m_pages->record(), m_pages->availability(), m_pages->changes(),
                            m_shown,           m_shownAvailability,     m_pages->primaryPosition()};
    const SaveResult result = saveEmployee(context(), edit);
    if (result.saved) {
        // As stored now, with a colleague's changes to what the user left.
        loademployee();
    } else if (result.toCorrect) {
        m_pages->focusOn(*result.toCorrect);
    }
    return result.saved;
}

bool EmployeeEditor::settleChanges()
{
    if (!m_pages->changes().any())
        return true;
    const EmployeeRecord record = m_pages->record();
    const Answer answer =
        prompter().ask("Would you like to save the changes for " + record.fname + ' ' + record.lname + '?',
                       Buttons::YesNoCancel, Icon::Information);
    if (answer != Answer::Yes)
        return answer == Answer::No;
    // Staying would be of no use to a user who can never save.
    return save() || !context().rights.allows(Right::Employee);
}

} // namespace ombrivel
