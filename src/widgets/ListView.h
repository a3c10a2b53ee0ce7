#pragma once

#include "widgets/RowGrid.h"

namespace ombrivel {

/// A table that the user sorts by clicking a heading: ascending first, then the other way round. The total
/// stays last, and the first row is selected afterwards.
class ListView : public RowGrid
{
    Q_OBJECT

public:
    explicit ListView(std::vector<TableColumn> columns = {}, QWidget *parent = nullptr);

    /// The rows are taken to be in the order of the first column, and the sort mark goes there.
    void setRows(std::vector<TableRow> rows, std::optional<TableRow> total = {}) override;

    /// The column that bears the sort mark, counted from 1; negative when the order is descending.
    int sortColumn() const;
    /// Sorts by a column so counted.
    void sortBy(int signedColumn);

private:
    void sortAsMarked();
};

} // namespace ombrivel
