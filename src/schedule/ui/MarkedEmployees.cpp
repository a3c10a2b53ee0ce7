#include "schedule/ui/MarkedEmployees.h"

#include "core/Entry.h"
#include "widgets/Look.h"

namespace ombrivel {

MarkedEmployees::MarkedEmployees(int nameWidth, int positionWidth)
    : RowGrid({{"Name", nameWidth}, {"Position", positionWidth}})
    , m_pictures{icon("mark-none"), icon("mark-scheduled"), icon("mark-leave"), icon("mark-unavailable")}
{}

void MarkedEmployees::setEmployees(const Options &options, const std::vector<Person> &employees)
{
    const auto unmarked = [this](const QString &name) {
        TableCell cell(m_pictures.front(), name);
        cell.meaning = int(Mark::None);
        return cell;
    };
    std::vector<TableRow> rows = {{{unmarked(gs_Unassigned)}, unassignedId}};
    for (const Person &employee : employees) {
        const QString name =
            employee.lname.isEmpty() ? QString() : FormatPersonName(options, employee.fname, employee.lname);
        rows.push_back({{unmarked(name), employee.primpos}, employee.personid});
    }
    setRows(std::move(rows));
}

void MarkedEmployees::setMarks(const std::function<Mark(qint64)> &markFor)
{
    for (int row = 0; row < rowCount(); ++row)
        markRow(row, markFor(key(row)));
}

void MarkedEmployees::setMark(qint64 personid, Mark mark)
{
    for (int row = 0; row < rowCount(); ++row) {
        if (key(row) == personid)
            markRow(row, mark);
    }
}

void MarkedEmployees::markRow(int row, Mark mark)
{
    if (table().cell(row, 0).meaning != int(mark))
        table().setPicture(row, 0, m_pictures.at(int(mark) - int(Mark::None)), int(mark));
}

} // namespace ombrivel
