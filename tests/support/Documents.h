#pragma once

#include "printing/Document.h"

#include <QStringList>

// Documents as other people's programs read them. A file that cannot be read ends the test.
namespace ombrivel {

/// The text of each page of a PDF file, in the order in which it was drawn: title, cells, footer. Every run
/// of blanks and line breaks is one blank, so a row reads "Lee, Ann Cook 9:00am" however its cells wrap.
QStringList pdfPages(const QString &path);
/// All pages as one such text.
QString pdfText(const QString &path);
/// The lines of a PDF file as they lie on the pages, with single blanks.
QStringList pdfLines(const QString &path);

/// The text of an RTF file in the form of `pdfText`.
QString rtfText(const QString &path);

/// The headings and then each row of a table, as the texts of the cells joined by "|".
QStringList tableRows(const Table &table);
/// The same for all tables of a document.
QStringList tableRows(const Document &document);

} // namespace ombrivel
