#pragma once

#include "widgets/Dialog.h"

namespace ombrivel {

class RowGrid;

/// Lists all employees, and is the place from which they are added, edited and deleted.
class EmployeeListDialog : public Dialog
{
public:
    explicit EmployeeListDialog(Frame &frame);

protected:
    bool load() override;

private:
    void uppersongrid();
    qint64 selectedEmployee() const;

    void addEmployee();
    void editSelected();
    void deleteSelected();

    RowGrid *m_grid;
};

} // namespace ombrivel
