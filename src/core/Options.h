#pragma once

#include <QString>

namespace ombrivel {

/// The stored codes of `gi_Orientation` and `gs_PaperSize`.
inline constexpr int portraitCode = 1;
inline constexpr int landscapeCode = 2;
inline constexpr int letterPaperCode = 1;
inline constexpr int a4PaperCode = 9;

/// The stored numbers of the date bar's formats.
enum class ToolDateFormat { LongDate = 0, ShortDate = 1, Custom = 3 };
/// The date bar's custom pattern until the user chooses one.
inline constexpr char designedToolDateCustomFormat[] = "MM/dd/yy ddd";

/// The font of a report's body.
struct ReportFont
{
    QString ls_ReportFont = "Arial";
    int li_ReportFontSize = 8;
    bool lb_ReportFontBold = false;
    bool lb_ReportFontItalic = false;

    friend bool operator==(const ReportFont &, const ReportFont &) = default;
};

/// The groups of four options that each hold a report font.
enum class FontFamily { PrintGrid, LeaveMonth, RepMonth, RepWeekShift, RepWeekEmp, RepWeekPos };

/// The preferences that the users of one data file share, with their defaults.
/// They are loaded at start and most are written back at exit; see OptionStore.h.
struct Options
{
    ReportFont font(FontFamily family) const;
    void setFont(FontFamily family, const ReportFont &font);

    QString gs_DailySort = "employee";
    bool gb_ReportUnassigned = false;
    bool gb_DailyUseQuickBarPosition = false;
    QString gs_WeekStartDay = "Sunday";
    int gi_defaultschedlength = 7;
    bool gb_CheckConflictsDuringCopy = true;
    bool gb_ShowLaborCostsOnDailyForm = true;
    bool gb_CheckConflictAllSchedules = false;
    bool gb_ShowTotalHoursOnDailyForm = true;
    QString gs_PaySalesRates = "Employee";
    bool gb_PaySalesQuals = true;
    QString gs_PayrollEstRates = "Employee";
    bool gb_PayrollEstQuals = true;
    bool gb_AlertDoubleShifts = true;
    bool gb_AlertShiftOver12Hours = true;
    bool gb_ShowQuickBar = true;
    QString gs_AutoFillDayWeek = "Day";
    QString gs_AutoRebuildDayWeek = "Day";
    bool gb_AutoEnforceWeeklyHrs = true;
    bool gb_AutoDesiredShiftsFirst = true;
    bool gb_AutoAllowDblShifts = true;
    bool gb_RestrictOvertime = false;
    bool gb_NoOvertime = false;
    bool gb_AlertForOvertime = true;
    int gi_OvertimeThreshold = 40;
    double gd_OvertimeFactor = 1.5;

    int gi_RunNumber = 1; ///< Starts recorded in this data file.
    int gi_RunsSinceBackup = 1;

    ToolDateFormat tooldateformat = ToolDateFormat::LongDate;
    QString tooldatecustomformat = designedToolDateCustomFormat; ///< In the language of the date pickers.

    // The main window at the last exit, in twips; -1 when not stored.
    int gi_MainX = -1;
    int gi_MainY = -1;
    int gi_MainHeight = -1;
    int gi_MainWidth = -1;
    int gi_MainState = -1;

    // The page, in twips.
    QString gs_MarginTop = "1080";
    QString gs_MarginBottom = "720";
    QString gs_MarginLeft = "720";
    QString gs_MarginRight = "720";
    int gi_Orientation = portraitCode;
    int gs_PaperSize = letterPaperCode;
    QString gs_PrinterDevice; ///< "" stands for the system's default printer.

    int gi_ReportNumDays = 7;
    bool gb_ReportFitToPage = true;
    double gi_ReportColumnWidth = 1; ///< Inches for each day.
    QString gs_ReportDateFormat = "short date";
    QString gs_ReportTimeFormat = "H:MMam/pm";
    QString gs_ReportNameFormat; ///< One of the samples of `nameFormatSample`.

    QString gs_PrintGridFont = "Arial";
    int gi_PrintGridFontSize = 8;
    bool gb_PrintGridFontBold = false;
    bool gb_PrintGridFontItalic = false;

    QString gs_LeaveMonthFont = "Arial";
    int gi_LeaveMonthFontSize = 8;
    bool gb_LeaveMonthFontBold = false;
    bool gb_LeaveMonthFontItalic = false;

    QString gs_RepMonthFont = "Arial";
    int gi_RepMonthFontSize = 8;
    bool gb_RepMonthFontBold = false;
    bool gb_RepMonthFontItalic = false;
    int gi_RepMonthPadding = 50;
    bool gb_RepMonthShift = false;
    bool gb_RepMonthTime = true;
    bool gb_RepMonthSection = true;
    bool gb_RepMonthPosition = true;
    bool gb_RepMonthSingleLine = false;

    QString gs_RepWeekShiftFont = "Arial";
    int gi_RepWeekShiftFontSize = 8;
    bool gb_RepWeekShiftFontBold = false;
    bool gb_RepWeekShiftFontItalic = false;
    int gi_RepWeekShiftPadding = 50;
    bool gb_RepWeekShiftTime = true;
    bool gb_RepWeekShiftSection = true;
    bool gb_RepWeekShiftPosition = true;
    bool gb_RepWeekShiftSingleLine = false;
    bool gb_RepWeekShiftSchedOnly = false;

    QString gs_RepWeekEmpFont = "Arial";
    int gi_RepWeekEmpFontSize = 8;
    bool gb_RepWeekEmpFontBold = false;
    bool gb_RepWeekEmpFontItalic = false;
    int gi_RepWeekEmpPadding = 100;
    bool gb_RepWeekEmpShift = false;
    bool gb_RepWeekEmpTime = true;
    bool gb_RepWeekEmpSection = false;
    bool gb_RepWeekEmpPosition = true;
    bool gb_RepWeekEmpTotalHrs = false;
    bool gb_RepWeekEmpSingleLine = false;
    bool gb_RepWeekEmpAllEmployees = false;
    QString gs_RepWeekEmpGroupBy;

    QString gs_RepWeekPosFont = "Arial";
    int gi_RepWeekPosFontSize = 9;
    bool gb_RepWeekPosFontBold = false;
    bool gb_RepWeekPosFontItalic = false;
    int gi_RepWeekPosPadding = 100;
    bool gb_RepWeekPosShift = false;
    bool gb_RepWeekPosTime = true;
    bool gb_RepWeekPosSection = false;
    bool gb_RepWeekPosPosition = true;
    bool gb_RepWeekPosTotalHrs = false;
    bool gb_RepWeekPosSingleLine = false;
};

} // namespace ombrivel
