#include "setup/ui/ListPage.h"

#include "printing/ui/ListPrinting.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/RowGrid.h"

#include <QMouseEvent>

namespace ombrivel {

ListPage::ListPage(Frame &frame, const ItemList &list, std::function<void()> closeWindow)
    : FrameClient(frame)
    , m_list(list)
    , m_grid(named<RowGrid>(list.names.grid, list.columns))
    , m_previewButton(button(list.names.preview, "Preview", [this] { showPreview(); }))
{
    using namespace layouts;

    QPushButton *addButton = button(list.names.add, "&Add...", [this] { showDialog(std::nullopt); });
    QPushButton *editButton = button(list.names.edit, "&Edit...", [this] { edit(); });
    QPushButton *deleteButton = button(list.names.remove, "&Delete", [this] { remove(); });
    for (QPushButton *changing : {addButton, editButton, deleteButton})
        changing->setEnabled(mayChange());
    m_previewButton->hide();

    setLayout(column(
        {grow(m_grid), row({addButton, editButton, deleteButton,
                            button(list.names.print, "&Print...", [this] { print({}); }), m_previewButton,
                            stretch, button(list.names.ok, "&OK", std::move(closeWindow))})}));
    setFocusProxy(m_grid);

    connect(m_grid, &RowGrid::doubleClicked, editButton, &QPushButton::click);
    connect(m_grid, &RowGrid::returnPressed, editButton, &QPushButton::click);
    if (!mayChange())
        m_grid->viewport()->installEventFilter(this);
}

void ListPage::reload(RowGrid::Selection selection)
{
    std::vector<TableRow> rows = m_list.readRows(db());
    m_empty = rows.empty();
    if (m_empty)
        rows.emplace_back();
    m_grid->showRows(std::move(rows), selection);
}

void ListPage::print(const PrintTarget &target)
{
    if (requireRowsToPrint())
        printList(frame(), *m_grid, m_list.title, target);
}

// Without the right, the mouse selects nothing.
bool ListPage::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            ShowNoPermission(prompter());
        return true;
    case QEvent::MouseButtonDblClick:
        prompter().inform(m_list.editRefusal);
        return true;
    case QEvent::MouseMove:
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

bool ListPage::mayChange() const
{
    return context().rights.allows(rightToChange(m_list.kind));
}

std::optional<KnownItem> ListPage::selectedItem(const QString &nothingSelectable)
{
    const int row = m_grid->currentRow();
    if (m_empty)
        prompter().inform(nothingSelectable);
    else if (row != RowGrid::noRow)
        return KnownItem{m_list.kind, m_grid->key(row), m_grid->text(row, 0)};
    return std::nullopt;
}

bool ListPage::requireRowsToPrint()
{
    if (m_empty)
        prompter().inform("There is nothing to print.");
    return !m_empty;
}

void ListPage::showDialog(const OldName &oldName)
{
    m_list.showDialog(frame(), oldName);
    reload();
}

void ListPage::edit()
{
    if (const std::optional<KnownItem> item = selectedItem(m_list.nothingToEdit))
        showDialog(item);
}

void ListPage::remove()
{
    if (const std::optional<KnownItem> item = selectedItem(m_list.nothingToDelete);
        item && deleteItem(context(), *item))
        reload();
}

void ListPage::showPreview()
{
    if (requireRowsToPrint())
        previewList(frame(), *m_grid, m_list.title);
}

} // namespace ombrivel
