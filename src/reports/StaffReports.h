#pragma once

#include "printing/Document.h"

#include <optional>

// Both list the active employees by name.
namespace ombrivel {

Document phoneList(Context &context, const ReportFont &font);

/// Shows pay only with the payroll right. Nothing, after the refusal, without the right to view employees.
std::optional<Document> employeeReport(Context &context, const ReportFont &font);

} // namespace ombrivel
