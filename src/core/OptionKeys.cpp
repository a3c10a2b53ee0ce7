#include "core/OptionKeys.h"

namespace ombrivel {

namespace {

using Use = OptionKey::Use;

constexpr OptionKey generalKeys[] = {
    {"dailyschedsort", &Options::gs_DailySort, Use::SavedOnly},
    {"reportunassigned", &Options::gb_ReportUnassigned, Use::SavedOnly},
    {"gi_defaultschedlength", &Options::gi_defaultschedlength, Use::LoadedOnly},
    {"margintop", &Options::gs_MarginTop, Use::LoadedOnly},
    {"marginbottom", &Options::gs_MarginBottom, Use::LoadedOnly},
    {"marginleft", &Options::gs_MarginLeft, Use::LoadedOnly},
    {"marginright", &Options::gs_MarginRight, Use::LoadedOnly},
    {"orientation", &Options::gi_Orientation},
    {"gb_CheckConflictsDuringCopy", &Options::gb_CheckConflictsDuringCopy},
    {"gb_ShowLaborCostsOnDailyForm", &Options::gb_ShowLaborCostsOnDailyForm},
    {"gb_CheckConflictAllSchedules", &Options::gb_CheckConflictAllSchedules},
    {"gb_ShowTotalHoursOnDailyForm", &Options::gb_ShowTotalHoursOnDailyForm},
    {"gs_PaySalesRates", &Options::gs_PaySalesRates},
    {"gb_PaySalesQuals", &Options::gb_PaySalesQuals},
    {"gs_PayrollEstRates", &Options::gs_PayrollEstRates},
    {"gb_PayrollEstQuals", &Options::gb_PayrollEstQuals},
    {"gb_AlertDoubleShifts", &Options::gb_AlertDoubleShifts},
    {"gb_AlertShiftOver12Hours", &Options::gb_AlertShiftOver12Hours},
    {"gb_ShowQuickBar", &Options::gb_ShowQuickBar},
    {"gs_AutoFillDayWeek", &Options::gs_AutoFillDayWeek},
    {"gs_AutoRebuildDayWeek", &Options::gs_AutoRebuildDayWeek},
    {"gb_AutoEnforceWeeklyHrs", &Options::gb_AutoEnforceWeeklyHrs},
    {"gb_AutoDesiredShiftsFirst", &Options::gb_AutoDesiredShiftsFirst},
    {"gb_AutoAllowDblShifts", &Options::gb_AutoAllowDblShifts},
    {"gb_RestrictOvertime", &Options::gb_RestrictOvertime},
    {"gb_NoOvertime", &Options::gb_NoOvertime},
    {"gb_AlertForOvertime", &Options::gb_AlertForOvertime},
    {"gi_OvertimeThreshold", &Options::gi_OvertimeThreshold},
    {"gd_OvertimeFactor", &Options::gd_OvertimeFactor},
};

constexpr OptionKey reportKeys[] = {
    {"gs_PrinterDevice", &Options::gs_PrinterDevice, Use::SavedOnly},
    {"gs_PaperSize", &Options::gs_PaperSize, Use::SavedOnly},
    {"gb_ReportFitToPage", &Options::gb_ReportFitToPage},
    {"gi_ReportNumDays", &Options::gi_ReportNumDays},
    {"gi_ReportColumnWidth", &Options::gi_ReportColumnWidth},
    {"gs_ReportNameFormat", &Options::gs_ReportNameFormat},
    {"gs_ReportTimeFormat", &Options::gs_ReportTimeFormat},

    {"gs_PrintGridFont", &Options::gs_PrintGridFont},
    {"gi_PrintGridFontSize", &Options::gi_PrintGridFontSize},
    {"gb_PrintGridFontBold", &Options::gb_PrintGridFontBold},
    {"gb_PrintGridFontItalic", &Options::gb_PrintGridFontItalic},

    {"gs_LeaveMonthFont", &Options::gs_LeaveMonthFont},
    {"gi_LeaveMonthFontSize", &Options::gi_LeaveMonthFontSize},
    {"gb_LeaveMonthFontBold", &Options::gb_LeaveMonthFontBold},
    {"gb_LeaveMonthFontItalic", &Options::gb_LeaveMonthFontItalic},

    {"gs_RepMonthFont", &Options::gs_RepMonthFont},
    {"gi_RepMonthFontSize", &Options::gi_RepMonthFontSize},
    {"gb_RepMonthFontBold", &Options::gb_RepMonthFontBold},
    {"gb_RepMonthFontItalic", &Options::gb_RepMonthFontItalic},
    {"gi_RepMonthPadding", &Options::gi_RepMonthPadding},
    {"gb_RepMonthShift", &Options::gb_RepMonthShift},
    {"gb_RepMonthTime", &Options::gb_RepMonthTime},
    {"gb_RepMonthSection", &Options::gb_RepMonthSection},
    {"gb_RepMonthPosition", &Options::gb_RepMonthPosition},
    {"gb_RepMonthSingleLine", &Options::gb_RepMonthSingleLine},

    {"gs_RepWeekShiftFont", &Options::gs_RepWeekShiftFont},
    {"gi_RepWeekShiftFontSize", &Options::gi_RepWeekShiftFontSize},
    {"gb_RepWeekShiftFontBold", &Options::gb_RepWeekShiftFontBold},
    {"gb_RepWeekShiftFontItalic", &Options::gb_RepWeekShiftFontItalic},
    {"gi_RepWeekShiftPadding", &Options::gi_RepWeekShiftPadding},
    {"gb_RepWeekShiftTime", &Options::gb_RepWeekShiftTime},
    {"gb_RepWeekShiftSection", &Options::gb_RepWeekShiftSection},
    {"gb_RepWeekShiftPosition", &Options::gb_RepWeekShiftPosition},
    {"gb_RepWeekShiftSingleLine", &Options::gb_RepWeekShiftSingleLine},
    {"gb_RepWeekShiftSchedOnly", &Options::gb_RepWeekShiftSchedOnly},

    {"gs_RepWeekEmpFont", &Options::gs_RepWeekEmpFont},
    {"gi_RepWeekEmpFontSize", &Options::gi_RepWeekEmpFontSize},
    {"gb_RepWeekEmpFontBold", &Options::gb_RepWeekEmpFontBold},
    {"gb_RepWeekEmpFontItalic", &Options::gb_RepWeekEmpFontItalic},
    {"gi_RepWeekEmpPadding", &Options::gi_RepWeekEmpPadding},
    {"gb_RepWeekEmpShift", &Options::gb_RepWeekEmpShift},
    {"gb_RepWeekEmpTime", &Options::gb_RepWeekEmpTime},
    {"gb_RepWeekEmpSection", &Options::gb_RepWeekEmpSection},
    {"gb_RepWeekEmpPosition", &Options::gb_RepWeekEmpPosition},
    {"gb_RepWeekEmpTotalHrs", &Options::gb_RepWeekEmpTotalHrs},
    {"gb_RepWeekEmpSingleLine", &Options::gb_RepWeekEmpSingleLine},
    {"gb_RepWeekEmpAllEmployees", &Options::gb_RepWeekEmpAllEmployees},
    {"gs_RepWeekEmpGroupBy", &Options::gs_RepWeekEmpGroupBy},

    {"gs_RepWeekPosFont", &Options::gs_RepWeekPosFont},
    {"gi_RepWeekPosFontSize", &Options::gi_RepWeekPosFontSize},
    {"gb_RepWeekPosFontBold", &Options::gb_RepWeekPosFontBold},
    {"gb_RepWeekPosFontItalic", &Options::gb_RepWeekPosFontItalic},
    {"gi_RepWeekPosPadding", &Options::gi_RepWeekPosPadding},
    {"gb_RepWeekPosShift", &Options::gb_RepWeekPosShift},
    {"gb_RepWeekPosTime", &Options::gb_RepWeekPosTime},
    {"gb_RepWeekPosSection", &Options::gb_RepWeekPosSection},
    {"gb_RepWeekPosPosition", &Options::gb_RepWeekPosPosition},
    {"gb_RepWeekPosTotalHrs", &Options::gb_RepWeekPosTotalHrs, Use::SavedOnly},
    {"gb_RepWeekPosSingleLine", &Options::gb_RepWeekPosSingleLine},
};

} // namespace

std::span<const OptionKey> generalOptionKeys()
{
    return generalKeys;
}

std::span<const OptionKey> reportOptionKeys()
{
    return reportKeys;
}

} // namespace ombrivel
