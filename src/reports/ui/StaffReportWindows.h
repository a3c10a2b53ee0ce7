#pragma once

#include "printing/ui/ReportWindow.h"

namespace ombrivel {

class PhoneListWindow : public ReportWindow
{
public:
    explicit PhoneListWindow(Frame &frame);

protected:
    std::optional<Document> build() override;
};

class EmployeeReportWindow : public ReportWindow
{
public:
    explicit EmployeeReportWindow(Frame &frame);

protected:
    std::optional<Document> build() override;
};

} // namespace ombrivel
