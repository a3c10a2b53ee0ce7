#include "ControlTest.h"
#include "widgets/Controls.h"
#include "widgets/ListView.h"

#include <QHeaderView>
#include <QSignalSpy>

namespace ombrivel {
namespace {

class TableTest : public ControlTest
{
protected:
    void fill()
    {
        list->setRows({{{"abel", {"10.00", 10.0}, {"Jan 01, 2000", QDate(2000, 1, 1)}}, 11},
                       {{"Berg", {"9.50", 9.5}, {"Dec 31, 1999", QDate(1999, 12, 31)}}, 12},
                       {{"cruz", {"10.00", 10.0}}, 13},
                       {{"Zorn", ""}, 14}},
                      TableRow{{"Total", {"29.50", 29.5}}});
    }

    QString names() const
    {
        QStringList names;
        for (int row = 0; row < list->rowCount(); ++row)
            names += list->text(row, 0);
        return names.join(' ');
    }

    ListView *list = shown(named<ListView>(
        "list", std::vector<TableColumn>{{"Name", 140}, {"Hours Scheduled", 20}, {"Day", 90}}));
};

TEST_F(TableTest, HeadingsSortByTextNumberAndDayWithTheTotalLast)
{
    const struct
    {
        int clicked;
        int sortColumn;
        const char *names;
    } steps[] = {
        {0, -1, "Zorn cruz Berg abel Total"}, {0, 1, "abel Berg cruz Zorn Total"},
        {1, 2, "Zorn Berg abel cruz Total"},  {1, -2, "abel cruz Berg Zorn Total"},
        {2, 3, "cruz Zorn Berg abel Total"},
    };
    fill();
    for (const auto &step : steps) {
        list->setCurrentRow(2);
        clickHeading(list, step.clicked);
        EXPECT_EQ(names(), step.names);
        EXPECT_EQ(list->sortColumn(), step.sortColumn);
        EXPECT_THAT(list->selectionModel()->selectedRows(), ElementsAre(list->model()->index(0, 0)));
    }
    EXPECT_EQ(list->currentKey(), 13);

    fill();
    EXPECT_EQ(list->sortColumn(), 1);
}

TEST_F(TableTest, AnEmptyListHasNoCurrentRowAndGainsNoneBySorting)
{
    fill();
    const QSignalSpy changes(list, &RowGrid::currentRowChanged);
    list->clear();
    clickHeading(list, 1);
    press(list, Qt::Key_End);

    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(list->currentKey(), std::nullopt);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toInt(), RowGrid::noRow);
}

TEST_F(TableTest, TheHighlightAlwaysMarksTheCurrentRow)
{
    fill();
    ASSERT_TRUE(list->setCurrentKey(12));
    clickRow(list, 1, Qt::ControlModifier);
    EXPECT_TRUE(list->selectionModel()->isRowSelected(1));

    press(list, Qt::Key_Down);
    EXPECT_EQ(list->currentKey(), 13);
    EXPECT_FALSE(list->setCurrentKey(99));
    EXPECT_THAT(list->selectionModel()->selectedRows(), ElementsAre(list->model()->index(2, 0)));

    list->setCurrentRow(99);
    EXPECT_EQ(list->currentRow(), 4);
}

TEST_F(TableTest, TheBlankRowOfAnEmptyListIsNotShownSelected)
{
    const auto colourOfRow = [&] {
        QApplication::processEvents();
        const QRect row = list->visualRect(list->model()->index(0, 2));
        return list->viewport()->grab().toImage().pixelColor(row.center());
    };
    list->setRows({TableRow()});
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(colourOfRow(), list->palette().color(QPalette::Base));

    list->setRows({TableRow{{"abel"}, 11}});
    EXPECT_NE(colourOfRow(), list->palette().color(QPalette::Base));
}

/// Counts the paint events of one widget.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *watched) { watched->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }

    int count = 0;
};

TEST_F(TableTest, LosingTheFocusRepaintsTheRowsOnlyWhereTheirColoursChange)
{
    fill();
    QPalette same = list->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto each = QPalette::ColorRole(role);
        same.setBrush(QPalette::Inactive, each, same.brush(QPalette::Active, each));
    }
    QPalette greyed = same;
    greyed.setColor(QPalette::Inactive, QPalette::Highlight, Qt::gray);

    for (const auto &[palette, repainted] : {std::pair{same, false}, std::pair{greyed, true}}) {
        SCOPED_TRACE(repainted);
        list->setPalette(palette);
        list->setFocus();
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
        ASSERT_TRUE(list->hasFocus());
        const PaintCount paints(list->viewport());
        moveFocusAway();
        QApplication::processEvents();
        EXPECT_EQ(paints.count > 0, repainted);
    }
}

TEST_F(TableTest, ColumnsFillTheViewFitTheirHeadingsAndKeepADraggedWidth)
{
    window.resize(700, 300);
    QApplication::processEvents();
    fill();
    EXPECT_EQ(list->horizontalHeader()->length(), list->viewport()->width());

    const QFont large("Liberation Sans", 40);
    list->setFont(large);
    EXPECT_GT(list->columnWidth(1), QFontMetrics(large).horizontalAdvance("Hours Scheduled"));

    list->horizontalHeader()->resizeSection(0, 333);
    fill();
    EXPECT_EQ(list->columnWidth(0), 333);
}

TEST_F(TableTest, HoldsAHundredThousandRows)
{
    std::vector<TableRow> rows;
    for (int number = 0; number < 100'000; ++number)
        rows.push_back({{"Lee", {QString::number(number), double(number)}}, number});
    list->setRows(std::move(rows));
    list->sortBy(-2);

    EXPECT_EQ(list->currentKey(), 99'999);
    press(list, Qt::Key_End);
    EXPECT_EQ(list->currentKey(), 0);
}

} // namespace
} // namespace ombrivel
