#include "admin/ui/ExportDialog.h"

#include "admin/ScheduleExport.h"
#include "printing/ui/SaveFileDialog.h"
#include "widgets/ComboFill.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"

namespace ombrivel {

using namespace layouts;

namespace {

constexpr int employeeCharacters = 36;
constexpr int sectionGap = 8;

} // namespace

ExportDialog::ExportDialog(Frame &frame)
    : Dialog(frame, "ExportData", "Export Schedule Data")
    , m_start(datePicker("startdate"))
    , m_end(datePicker("enddate"))
    , m_employee(nameCombo("employeeCombo", employeeCharacters))
    , m_sort(named<QComboBox>("SortCombo"))
{
    m_sort->setEditable(true);
    m_sort->setInsertPolicy(QComboBox::NoInsert);

    QFormLayout *choices =
        form({{"Start Date", m_start}, {"End Date", m_end}, {"Employee", m_employee}, {"Sort by", m_sort}});
    choices->setContentsMargins(0, sectionGap, 0, sectionGap);
    QPushButton *save = defaultButton("SaveButton", "Export Data", [this] { exportData(); });
    setLayout(column({
        label("Label5", "Schedule data, for the dates specified is exported to a text file. "),
        paragraph("Label6", "The fields exported are EmpID, Last Name, First Name, Position, Day, StartTime, "
                            "EndTime, Section"),
        label("Label7", "The fields are separated by a comma."),
        choices,
        stretch,
        row({stretch, save, cancelButton("CancelButton", "Close")}),
    }));
    save->setFocus();
}

bool ExportDialog::load()
{
    FillEmployeeComboAll(m_employee, db());
    m_employee->setCurrentIndex(0);
    m_start->setDate(session().gdt_CurrentDate);
    m_end->setDate(session().gdt_CurrentDate);
    m_sort->addItems(exportSorts());
    m_sort->setCurrentIndex(m_sort->findText(defaultExportSort));
    return true;
}

void ExportDialog::exportData()
{
    const ExportRequest request{
        {m_start->date(), m_end->date()}, m_employee->currentData().toLongLong(), m_sort->currentText()};
    exportScheduleData(context(), request, [this] {
        return SaveFileDialog(frame(), "Export Data", "TXT Files (*.txt);;All Files (*)", {});
    });
}

} // namespace ombrivel
