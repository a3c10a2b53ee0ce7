#include "setup/ui/LevelsGrid.h"

#include "widgets/AmountBox.h"
#include "widgets/Controls.h"

#include <QHeaderView>
#include <QScrollBar>

#include <utility>

namespace ombrivel {

namespace {

enum Column { ShiftColumn, PositionColumn, NeededColumn };

constexpr int startingWidth = 150;
constexpr int boxPadding = 2;

} // namespace

LevelsGrid::LevelsGrid(std::function<bool(const Level &)> store)
    : RowGrid(
        {{"Shift", startingWidth}, {"Position", startingWidth}, {"Needed", startingWidth, Qt::AlignRight}})
    , m_store(std::move(store))
    , m_box(digitsBox("numreq"))
{
    m_box->setParent(viewport());
    m_box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_box->setTextMargins(0, 0, boxPadding, 0);
    m_box->setAccessibleName("Needed");
    SelectAllText(m_box);
    setLevels({});

    connect(m_box, &QLineEdit::textEdited, this, [this] {
        m_editedRow = currentRow();
        scrollTo(currentIndex());
    });
    connect(this, &RowGrid::currentRowChanged, this, [this] {
        storePending();
        fillBox();
    });
    connect(this, &RowGrid::returnPressed, this, &LevelsGrid::storePending);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &LevelsGrid::storePending);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &LevelsGrid::placeBox);
}

void LevelsGrid::setLevels(const std::vector<Level> &levels)
{
    dropPending();
    ++m_loads;
    m_levels = levels;
    std::vector<TableRow> rows;
    rows.reserve(levels.size());
    for (const Level &level : levels)
        rows.push_back({{level.shift.name, level.position.name,
                         level.numreq ? QString::number(*level.numreq) : QString()}});
    if (levels.empty())
        rows.emplace_back();

    // The box takes the keys. Those that it has no use for, such as Up and Down, pass on to the grid.
    const bool hadFocus = hasFocus();
    setFocusProxy(levels.empty() ? nullptr : m_box);
    m_box->show();
    if (hadFocus)
        setFocus();
    m_box->setHidden(levels.empty());
    setRows(std::move(rows));
}

void LevelsGrid::storePending()
{
    const int row = std::exchange(m_editedRow, noRow);
    if (row == noRow || row >= int(m_levels.size()))
        return;
    Level level = m_levels[size_t(row)];
    const int number = m_box->text().toInt();
    level.numreq = number;
    const int loads = m_loads;
    // Storing it may bring news of another computer's change, on which the window reads its rows anew.
    if (m_store(level) && loads == m_loads)
        table().setText(row, NeededColumn, QString::number(number));
    fillBox();
}

void LevelsGrid::updateGeometries()
{
    RowGrid::updateGeometries();
    placeBox();
}

void LevelsGrid::scrollContentsBy(int dx, int dy)
{
    RowGrid::scrollContentsBy(dx, dy);
    placeBox();
}

void LevelsGrid::fillBox()
{
    m_box->setText(currentIndex().siblingAtColumn(NeededColumn).data().toString());
    m_box->selectAll();
    placeBox();
}

void LevelsGrid::placeBox()
{
    m_box->setGeometry(visualRect(currentIndex().siblingAtColumn(NeededColumn)));
}

} // namespace ombrivel
