#pragma once

#include "printing/Document.h"
#include "widgets/ChildWindow.h"

namespace ombrivel {

/// Sends a document where `target` says: to an RTF file, to a PDF file, or by way of the print dialog to a
/// printer. A failure is shown to the user, and leaves an earlier file of that name as it was.
void PrintOrPdf(Frame &frame, const Document &document, const PrintTarget &target = {});

/// Shows the print dialog and prints the chosen pages; false when the user cancels. It throws `FileError`
/// when the job cannot be written, and refuses a file to print into that is one of the data files with a
/// message and `ReportedFailure`.
bool printWithDialog(Frame &frame, const Document &document);

/// These two write nothing that reaches one of `spared` (`writeChosenFile`), and throw `FileError`.
void savePdf(const Document &document, const QString &path, const QStringList &spared);
void saveRtf(const Document &document, const QString &path, const QStringList &spared);

} // namespace ombrivel
