#pragma once

#include "widgets/Dialog.h"

class QComboBox;
class QDateEdit;

namespace ombrivel {

/// Exports a range of the open schedule to a text file, and stays open for a further export.
class ExportDialog : public Dialog
{
public:
    explicit ExportDialog(Frame &frame);

protected:
    bool load() override;

private:
    void exportData();

    QDateEdit *m_start;
    QDateEdit *m_end;
    QComboBox *m_employee;
    QComboBox *m_sort;
};

} // namespace ombrivel
