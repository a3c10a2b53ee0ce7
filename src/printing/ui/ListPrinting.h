#pragma once

#include "printing/PrintBuffer.h"
#include "widgets/ChildWindow.h"

class QTableView;

namespace ombrivel {

/// Copies what a list or grid shows: its visible columns with their headings, widths and alignments, and its
/// rows in their present order. The total row of a `ListView` comes last.
PrintedList GridToPrintBuffer(const QTableView &view, const QString &title);

/// All that a list window's `print` has to do, for the printer, a PDF file or an RTF file alike.
void printList(Frame &frame, const QTableView &view, const QString &title, const PrintTarget &target = {});
/// All that its `preview` has to do: shows the list in the window `printlist`.
void previewList(Frame &frame, const QTableView &view, const QString &title);

/// The same for a list that is not printed just as it is shown.
void printList(Frame &frame, const PrintedList &list, const PrintTarget &target = {});
void previewList(Frame &frame, PrintedList list);

} // namespace ombrivel
