#pragma once

#include "schedule/EmployeeMarks.h"
#include "support/WindowTest.h"
#include "widgets/RowGrid.h"

namespace ombrivel {

/// A small kitchen, and ways to look at and work the daily window.
class DailyFixture : public WindowTest
{
protected:
    /// The rows of the employee list while it is sorted by name.
    enum ListRow { UnassignedRow, AnnRow, BobRow, CyRow };

    DailyFixture()
    {
        addPosition("Cook", 0, 0x000080);
        addPosition("Baker");
        addSection("Bar");
        addShift("Early", "06:00", "14:30");
        addShift("Night", "22:00", "06:00");
    }

    ChildWindow *daily() { return child(Form::dailyflexgrid); }
    RowGrid *grid() { return find<RowGrid>(daily(), "Grid1"); }
    RowGrid *list() { return find<RowGrid>(daily(), "lstlist"); }
    QWidget *startTime() { return find(window(), "TEFrame1"); }

    static QStringList namesIn(const RowGrid *view)
    {
        QStringList names;
        for (int row = 0; row < view->rowCount(); ++row)
            names += view->text(row, 0);
        return names;
    }

    Mark mark(ListRow row)
    {
        return Mark(list()->model()->index(row, 0).data(TableModel::meaningRole).toInt());
    }

    const qint64 cy = addPerson({.lname = "Zed", .primpos = "Cook"});
    const qint64 ann = addPerson({.lname = "Lee",
                                  .fname = "Ann",
                                  .primpos = "Cook",
                                  .hourlyrate = Money::fromDouble(10),
                                  .hoursperweek = 37.5});
    const qint64 bob = addPerson({.lname = "Orr", .fname = "Bob", .primpos = "Baker"});
};

} // namespace ombrivel
