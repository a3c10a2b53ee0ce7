#pragma once

#include "printing/PageSetup.h"

#include <QPageLayout>

class QPrinter;

namespace ombrivel {

class Frame;

QPageLayout toPageLayout(const PageSetup &page);

/// Selects the page's printer, if that is installed, and gives it the page.
void setUpPrinter(QPrinter &printer, const PageSetup &page);

/// Lets the user change the page of all reports; true when that was done.
bool choosePageSetup(Frame &frame);

} // namespace ombrivel
