#pragma once

#include "core/Week.h"

#include <QStringList>

#include <functional>

namespace ombrivel {

struct Context;

inline const QString defaultExportSort = QStringLiteral("start time");

/// The names of the orders in which entries can be exported.
QStringList exportSorts();

struct ExportRequest
{
    DateRange days;
    qint64 personid = 0;              ///< 0 for everybody.
    QString sort = defaultExportSort; ///< Any unknown name gives the order in which the entries were made.
};

/// Writes the open schedule's assigned entries as comma-separated UTF-8 text. `chooseFile` is asked once
/// there is something to write, and answers "" to stop. After a failure an earlier file of that name is as it
/// was.
void exportScheduleData(Context &context, const ExportRequest &request,
                        const std::function<QString()> &chooseFile);

} // namespace ombrivel
