#pragma once

#include "printing/PageSetup.h"

#include <QPageLayout>

class QPrinter;

namespace ombrivel {

class Frame;

QPageLayout toPageLayout(const PageSetup &page);

/// Selects the page's printer, if that is installed, and gives it the page.
void setUpPrinter(QPrinter &printer, const PageSetup &page);

/// Whether the print dialog has passed the user's choice of pages on to the spooler, which then needs them
/// all.
bool spoolerPicksPages(const QPrinter &printer);

/// Lets the user change the page of all reports; true when that was done.
bool choosePageSetup(Frame &frame);

} // namespace ombrivel
