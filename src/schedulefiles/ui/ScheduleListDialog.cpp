#include "schedulefiles/ui/ScheduleListDialog.h"

#include "core/OpenSchedule.h"
#include "platform/DateFormat.h"
#include "schedulefiles/NamedSchedules.h"
#include "widgets/Controls.h"
#include "widgets/RowGrid.h"

#include <QKeyEvent>

namespace ombrivel {

using namespace layouts;

namespace {

class ScheduleList : public RowGrid
{
public:
    ScheduleList()
        : RowGrid({{"Name", 190}, {"Description", 260}})
    {}

protected:
    /// Qt makes the first row current without selecting it, so the first Down would skip that row.
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool isArrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
        if (isArrow && !selectionModel()->hasSelection())
            setCurrentRow(0);
        else
            RowGrid::keyPressEvent(event);
    }
};

QLineEdit *readOnlyBox(const QString &name)
{
    auto *box = named<QLineEdit>(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

ScheduleListDialog::ScheduleListDialog(Frame &frame, const QString &name, const QString &caption)
    : Dialog(frame, name, caption)
    , m_list(named<ScheduleList>("List1"))
    , m_firstDate(readOnlyBox("firstdate"))
    , m_lastDate(readOnlyBox("lastdate"))
    , m_count(paragraph("Label4"))
{
    m_count->setMinimumHeight(m_count->fontMetrics().height());
    on(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, [this] { showSummary(); });
}

void ScheduleListDialog::arrange(const QString &prompt, std::initializer_list<Item> buttons)
{
    setLayout(
        column({label({}, prompt), grow(m_list),
                form({{"Earliest Date on Schedule", m_firstDate}, {"Latest Date on Schedule", m_lastDate}}),
                m_count, row(buttons)}));
    m_list->setAccessibleName(prompt);
    m_list->setFocus();
}

bool ScheduleListDialog::load()
{
    LoadScheduleList();
    return true;
}

void ScheduleListDialog::LoadScheduleList()
{
    m_list->clearSelection();
    std::vector<TableRow> rows;
    m_names.clear();
    for (const NamedSchedule &schedule : readNamedSchedules(db())) {
        rows.push_back({{schedule.name, schedule.description}, schedule.id});
        m_names.insert(schedule.id, schedule.name);
    }

    // The grid selects its first row, which the user has not picked.
    const QSignalBlocker unpicked(m_list->selectionModel());
    m_list->setRows(std::move(rows));
    m_list->selectionModel()->clear();
}

std::optional<qint64> ScheduleListDialog::requireSelection(const QString &complaint)
{
    const std::optional<qint64> id = selectedId();
    if (!id)
        prompter().inform(complaint);
    return id;
}

void ScheduleListDialog::reportVanished(qint64 id)
{
    prompter().warn(scheduleGoneText(listedName(id)));
    LoadScheduleList();
}

std::optional<qint64> ScheduleListDialog::selectedId() const
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    return selected.isEmpty() ? std::nullopt : std::optional(m_list->key(selected.front().row()));
}

void ScheduleListDialog::showSummary()
{
    m_firstDate->clear();
    m_lastDate->clear();
    m_count->clear();
    const std::optional<qint64> id = selectedId();
    if (!id)
        return;

    picked();
    if (const std::optional<ScheduleSummary> summary = summarizeSchedule(db(), *id)) {
        const QString count = summary->entryCount == 0 ? "no" : QString::number(summary->entryCount);
        m_firstDate->setText(formatDate(summary->firstDay, options().gs_ReportDateFormat));
        m_lastDate->setText(formatDate(summary->lastDay, options().gs_ReportDateFormat));
        m_count->setText("'" + summary->name + "' has " + count + " entries.");
    }
}

} // namespace ombrivel
