#pragma once

#include "printing/ui/ReportWindow.h"
#include "reports/ReportEntries.h"
#include "widgets/ItemBox.h"

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace ombrivel {

/// The base of the weekly and monthly reports, which have filters and a dialog for their settings.
class ScheduleReportWindow : public ReportWindow
{
public:
    void configure() override;

protected:
    struct Kind
    {
        Form form;
        const char *caption;
        const char *settingsName;
        const char *settingsCaption;
        const ReportKeys &keys;
    };

    ScheduleReportWindow(Frame &frame, const Kind &kind);

    /// The lists by employee and by shift, for `arrange`.
    QLayout *filters();
    /// The shift chosen goes by the name that it has now.
    EntryFilter filter();

    void loadControls() override;

private:
    Kind m_kind;
    QComboBox *m_employees;
    ItemBox *m_shifts = new ItemBox("shiftCombo", ItemKind::Shift, ItemBox::Lead::All, ItemBox::Blanks::Left);
};

class WeeklyByEmployeeWindow : public ScheduleReportWindow
{
public:
    explicit WeeklyByEmployeeWindow(Frame &frame);

protected:
    std::optional<Document> build() override;

private:
    QCheckBox *m_showHours;
};

class WeeklyByShiftWindow : public ScheduleReportWindow
{
public:
    explicit WeeklyByShiftWindow(Frame &frame);

protected:
    std::optional<Document> build() override;
};

class WeeklyByPositionWindow : public ScheduleReportWindow
{
public:
    explicit WeeklyByPositionWindow(Frame &frame);

protected:
    std::optional<Document> build() override;
    void loadFailed(const ReadFailure &failure) override;
};

class MonthlyReportWindow : public ScheduleReportWindow
{
public:
    explicit MonthlyReportWindow(Frame &frame);

protected:
    std::optional<Document> build() override;

private:
    QDateEdit *m_month;
};

} // namespace ombrivel
