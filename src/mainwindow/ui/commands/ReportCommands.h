#pragma once

namespace ombrivel {
class MainWindow;
}

// The commands that act on the document of the active child window.
namespace ombrivel::commands {

void mnuprintreport_Click(MainWindow &window);
void mnuPrintPreview_Click(MainWindow &window);
void mnuExportReportRtf_Click(MainWindow &window);
void mnuSaveToPDF_Click(MainWindow &window);
void mnupagesetup_Click(MainWindow &window);
void MnuSelectReportFont_Click(MainWindow &window);
void mnuReportConfig_Click(MainWindow &window);

} // namespace ombrivel::commands
