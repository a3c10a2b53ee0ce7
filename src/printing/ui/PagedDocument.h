#pragma once

#include "printing/Document.h"

#include <QFont>
#include <QImage>
#include <QLine>

class QPainter;

namespace ombrivel {

/// What stands on one page, in twips from its top left corner.
struct Page
{
    struct Box
    {
        QRect rect;
        Shade shade;
    };
    struct Text
    {
        QPoint baseline; ///< Where the line begins.
        Twips width = 0;
        int font = 0; ///< An index into the document's fonts.
        QString text;
    };
    struct Image
    {
        QRect rect;
        QImage image;
    };

    std::vector<Box> boxes;
    std::vector<QLine> rules;
    std::vector<Text> texts;
    std::vector<Image> images;
};

/// A document broken into pages. It is the same for every screen and printer.
struct PagedDocument
{
    QSize pageSize = PageSetup().size();
    std::vector<QFont> fonts; ///< One of their pixels is a twip.
    std::vector<Page> pages;
    std::vector<PageStart> starts; ///< Where each page begins in the document.
    std::vector<FilledTable> filledTables;

    /// Draws a page with a painter whose unit is the twip. A `penWidth` of 0 is one pixel.
    void paint(QPainter &painter, int page, Twips penWidth = lineWidth) const;
};

} // namespace ombrivel
