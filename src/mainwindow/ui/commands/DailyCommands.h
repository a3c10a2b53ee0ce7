#pragma once

#include "mainwindow/ui/MainWindow.h"

#include <algorithm>

/// The handlers of the commands that act on the daily window and the date bar.
namespace ombrivel::commands {

/// A text as a template's argument, by which one handler serves many rows of the table.
template <std::size_t size>
struct Literal
{
    constexpr Literal(const char (&characters)[size]) { std::copy_n(characters, size, text); }

    char text[size];
};

void mnudailyschedule_Click(MainWindow &window);

void editEntry(MainWindow &window);
void editEntryFromToolbar(MainWindow &window);
void deleteSelectedEntries(MainWindow &window);
void deleteEntriesFromToolbar(MainWindow &window);
void mnudailygridrightclickcut_Click(MainWindow &window);
void mnudailygridrightclickcopy_Click(MainWindow &window);
void mnudailygridrightclickpaste_Click(MainWindow &window);
void mnudailygridrightclickselectall_Click(MainWindow &window);
void mnuaddtoschedulelistview_Click(MainWindow &window);

void mnuEmployeeEdit_Click(MainWindow &window);
void mnudailygridlistviewedit_Click(MainWindow &window);
void mnudailygridlistviewaddnewemployee_Click(MainWindow &window);
void deleteHighlightedEmployee(MainWindow &window);

void ApplyDailySort(MainWindow &window, const QString &key);

template <Literal key>
void sortDailyBy(MainWindow &window)
{
    ApplyDailySort(window, key.text);
}

/// Captions each item of the date picker's pop-up menu with today's date in its format.
void SetDateFormatMenuCaptions(MainWindow &window);
void setDateFormat(MainWindow &window, ToolDateFormat format);

template <ToolDateFormat format>
void useSystemDate(MainWindow &window)
{
    setDateFormat(window, format);
}

/// `pattern` is in the language of the date pickers.
template <Literal pattern>
void useDatePattern(MainWindow &window)
{
    window.context().options.tooldatecustomformat = pattern.text;
    setDateFormat(window, ToolDateFormat::Custom);
}

} // namespace ombrivel::commands
