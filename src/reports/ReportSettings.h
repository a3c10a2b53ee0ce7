#pragma once

#include "admin/ReportFormats.h"
#include "core/Options.h"

namespace ombrivel {

/// Which options belong to one configurable report. A switch that the report does not have is null.
struct ReportKeys
{
    using Switch = bool Options::*;

    FontFamily font;
    int Options::*padding;
    Switch time = nullptr;
    Switch position = nullptr;
    Switch shift = nullptr;
    Switch section = nullptr;
    Switch singleLine = nullptr;
    Switch totalHours = nullptr;
    Switch allEmployees = nullptr;
    Switch scheduledShiftsOnly = nullptr;
    bool hasDayColumns = true; ///< Whether the number of days and their width apply.
};

inline constexpr ReportKeys byEmployeeKeys{.font = FontFamily::RepWeekEmp,
                                           .padding = &Options::gi_RepWeekEmpPadding,
                                           .time = &Options::gb_RepWeekEmpTime,
                                           .position = &Options::gb_RepWeekEmpPosition,
                                           .shift = &Options::gb_RepWeekEmpShift,
                                           .section = &Options::gb_RepWeekEmpSection,
                                           .singleLine = &Options::gb_RepWeekEmpSingleLine,
                                           .totalHours = &Options::gb_RepWeekEmpTotalHrs,
                                           .allEmployees = &Options::gb_RepWeekEmpAllEmployees};

inline constexpr ReportKeys byShiftKeys{.font = FontFamily::RepWeekShift,
                                        .padding = &Options::gi_RepWeekShiftPadding,
                                        .time = &Options::gb_RepWeekShiftTime,
                                        .position = &Options::gb_RepWeekShiftPosition,
                                        .section = &Options::gb_RepWeekShiftSection,
                                        .singleLine = &Options::gb_RepWeekShiftSingleLine,
                                        .scheduledShiftsOnly = &Options::gb_RepWeekShiftSchedOnly};

inline constexpr ReportKeys byPositionKeys{.font = FontFamily::RepWeekPos,
                                           .padding = &Options::gi_RepWeekPosPadding,
                                           .time = &Options::gb_RepWeekPosTime,
                                           .shift = &Options::gb_RepWeekPosShift,
                                           .section = &Options::gb_RepWeekPosSection,
                                           .singleLine = &Options::gb_RepWeekPosSingleLine};

inline constexpr ReportKeys monthKeys{.font = FontFamily::RepMonth,
                                      .padding = &Options::gi_RepMonthPadding,
                                      .time = &Options::gb_RepMonthTime,
                                      .position = &Options::gb_RepMonthPosition,
                                      .shift = &Options::gb_RepMonthShift,
                                      .section = &Options::gb_RepMonthSection,
                                      .singleLine = &Options::gb_RepMonthSingleLine,
                                      .hasDayColumns = false};

inline constexpr int mostReportDays = 45;

/// What fitted day columns leave of the page's width, in twips, unless a report needs less.
inline constexpr int roomBesideDays = 2160;

/// `gi_ReportNumDays`, brought into its range; 0 stands for a week.
int reportDayCount(const Options &options);

/// The inches that each day has when the days share the page.
double fittedColumnWidth(const Options &options, int besideDays = roomBesideDays);

/// The time formats that a report's settings offer. None is selected when the option holds another.
FormatChoices reportTimeFormats(const Options &options);

} // namespace ombrivel
