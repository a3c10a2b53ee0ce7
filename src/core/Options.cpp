#include "core/Options.h"

#include <array>

namespace ombrivel {

namespace {

struct FontMembers
{
    QString Options::*face;
    int Options::*size;
    bool Options::*bold;
    bool Options::*italic;
};

/// In the order of `FontFamily`.
constexpr std::array<FontMembers, 6> fontMembers = {{
    {&Options::gs_PrintGridFont, &Options::gi_PrintGridFontSize, &Options::gb_PrintGridFontBold,
     &Options::gb_PrintGridFontItalic},
    {&Options::gs_LeaveMonthFont, &Options::gi_LeaveMonthFontSize, &Options::gb_LeaveMonthFontBold,
     &Options::gb_LeaveMonthFontItalic},
    {&Options::gs_RepMonthFont, &Options::gi_RepMonthFontSize, &Options::gb_RepMonthFontBold,
     &Options::gb_RepMonthFontItalic},
    {&Options::gs_RepWeekShiftFont, &Options::gi_RepWeekShiftFontSize, &Options::gb_RepWeekShiftFontBold,
     &Options::gb_RepWeekShiftFontItalic},
    {&Options::gs_RepWeekEmpFont, &Options::gi_RepWeekEmpFontSize, &Options::gb_RepWeekEmpFontBold,
     &Options::gb_RepWeekEmpFontItalic},
    {&Options::gs_RepWeekPosFont, &Options::gi_RepWeekPosFontSize, &Options::gb_RepWeekPosFontBold,
     &Options::gb_RepWeekPosFontItalic},
}};

} // namespace

ReportFont Options::font(FontFamily family) const
{
    const FontMembers &members = fontMembers.at(std::size_t(family));
    return {this->*members.face, this->*members.size, this->*members.bold, this->*members.italic};
}

void Options::setFont(FontFamily family, const ReportFont &font)
{
    const FontMembers &members = fontMembers.at(std::size_t(family));
    this->*members.face = font.ls_ReportFont;
    this->*members.size = font.li_ReportFontSize;
    this->*members.bold = font.lb_ReportFontBold;
    this->*members.italic = font.lb_ReportFontItalic;
}

} // namespace ombrivel
