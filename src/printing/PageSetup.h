#pragma once

#include "core/Options.h"

#include <QMargins>
#include <QRect>

namespace ombrivel {

struct Context;

/// Every measure of a document is in twentieths of a point.
using Twips = int;
inline constexpr Twips twipsPerPoint = 20;
inline constexpr Twips twipsPerInch = 1440;

/// The paper, the way it is turned, and its margins.
struct PageSetup
{
    int paperCode = letterPaperCode;
    bool landscape = false;
    QMargins margins{720, 1080, 720, 720};
    QString printer; ///< "" stands for the system's default printer.

    /// Whatever the options hold, the paper is a known one and the margins leave room to print.
    static PageSetup of(const Options &options);

    /// As the page is read: wider than high in landscape.
    QSize size() const;
    /// The page within its margins.
    QRect printable() const { return QRect(QPoint(), size()).marginsRemoved(margins); }
};

/// Whether documents can be laid out for the paper with that code.
bool isKnownPaper(int paperCode);

/// Makes this the page of all reports. The margins are stored at once, as the exit does not save them.
void storePageSetup(Context &context, const PageSetup &page);

} // namespace ombrivel
