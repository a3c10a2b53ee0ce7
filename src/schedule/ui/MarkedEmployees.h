#pragma once

#include "core/Person.h"
#include "schedule/EmployeeMarks.h"
#include "widgets/RowGrid.h"

#include <array>
#include <functional>

namespace ombrivel {

/// A list of "**Unassigned**" and then employees, each with its mark, name and primary position.
/// A row's key is its `personid`; its mark can be read from the first column as `TableModel::meaningRole`.
class MarkedEmployees : public RowGrid
{
public:
    /// The widths are those with which the two columns start.
    MarkedEmployees(int nameWidth, int positionWidth);

    /// Lists them in the given order, without marks, and selects "**Unassigned**".
    void setEmployees(const Options &options, const std::vector<Person> &employees);

    /// Marks every row, leaving selection and scroll position alone.
    void setMarks(const std::function<Mark(qint64 personid)> &markFor);
    void setMark(qint64 personid, Mark mark);

private:
    void markRow(int row, Mark mark);

    std::array<QIcon, 4> m_pictures; ///< In the order of `Mark`.
};

} // namespace ombrivel
