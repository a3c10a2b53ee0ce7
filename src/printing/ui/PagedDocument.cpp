#include "printing/ui/PagedDocument.h"

#include "printing/ui/Typesetter.h"
#include "widgets/Look.h"

#include <QPainter>

#include <utility>

namespace ombrivel {

void PagedDocument::paint(QPainter &painter, int page, Twips penWidth) const
{
    const Page &contents = pages[page];
    for (const Page::Image &image : contents.images)
        painter.drawImage(QRectF(image.rect), image.image);

    // All shading comes first, or a cell would cover half of the line above it.
    for (const Page::Box &box : contents.boxes) {
        if (box.shade)
            painter.fillRect(QRectF(box.rect), toColor(*box.shade));
    }
    painter.setPen(QPen(toColor(gridColor), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    for (const Page::Box &box : contents.boxes)
        painter.drawRect(QRectF(box.rect));
    for (const QLine &rule : contents.rules)
        painter.drawLine(rule);

    painter.setPen(Qt::black);
    for (const Page::Text &text : contents.texts) {
        const QFont font = fontFor(fonts[text.font], text.text);
        if (font != painter.font())
            painter.setFont(font);
        painter.drawText(text.baseline, text.text);
    }
}

} // namespace ombrivel
