#include "printing/ui/DocumentView.h"

#include "core/Placement.h"
#include "printing/ui/PageLayout.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace ombrivel {

namespace {

/// Pixels around and between the pages.
constexpr int gap = 14;
constexpr int shadowOffset = 2;
constexpr int scrollStep = 30;
constexpr int thumbnailPercent = 20;
constexpr int leastCrispPercent = 50;
constexpr int zoomStepPercent = 25;

constexpr double scaleOf(int percent)
{
    return percent / 100.0 / twipsPerPixel;
}

} // namespace

DocumentView::DocumentView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // A bar that came and went would change the width to which the page is fitted.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(scrollStep);
    horizontalScrollBar()->setSingleStep(scrollStep);
    setAccessibleName("Preview");
    arrangePages();
}

void DocumentView::setDocument(const Document &document)
{
    m_document = layOut(document);
    arrangePages();
}

int DocumentView::currentPage() const
{
    const QScrollBar &bar = *verticalScrollBar();
    // The last rows cannot be brought to the top of the view.
    const bool atEnd = bar.value() > 0 && bar.value() == bar.maximum();
    const int row =
        atEnd ? rowCount() - 1 : (bar.value() + std::min(bar.pageStep(), rowHeight()) / 2) / rowHeight();
    return std::max(0, std::min(row, rowCount() - 1)) * m_across;
}

void DocumentView::showPage(int page)
{
    verticalScrollBar()->setValue(page / m_across * rowHeight());
}

void DocumentView::turnPages(int steps)
{
    // Going back from the end has to pass the rows that are in sight together with the last one.
    const int lastRowAtTop = (verticalScrollBar()->maximum() + rowHeight() - 1) / rowHeight();
    showPage((std::min(currentPage() / m_across, lastRowAtTop) + steps) * m_across);
}

bool DocumentView::canTurn(int steps) const
{
    const int row = currentPage() / m_across + steps;
    return verticalScrollBar()->maximum() > 0 && 0 <= row && row < rowCount();
}

void DocumentView::setZoom(Zoom zoom)
{
    const int page = currentPage();
    m_zoom = zoom;
    arrangePages();
    showPage(page);
}

int DocumentView::zoomPercent() const
{
    return int(std::lround(m_scale / scaleOf(1)));
}

void DocumentView::setZoomPercent(int percent)
{
    m_zoom = Zoom::Percentage;
    m_percent = std::clamp(percent, leastPercent, mostPercent);
    arrangePages();
}

void DocumentView::zoomBy(int steps)
{
    // A zoom between two steps goes to the next one in that direction.
    const int from = (zoomPercent() + (steps < 0 ? zoomStepPercent - 1 : 0)) / zoomStepPercent;
    setZoomPercent((from + steps) * zoomStepPercent);
}

void DocumentView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Window).darker(135));

    // Lines of one whole pixel look even, but would darken a small page.
    const bool crisp = zoomPercent() >= leastCrispPercent;
    const int top = verticalScrollBar()->value();
    const int first = top / rowHeight() * m_across;
    const int end = std::min(pageCount(), ((top + viewport()->height()) / rowHeight() + 1) * m_across);
    for (int page = first; page < end; ++page) {
        const QRect paper = pageRect(page);
        painter.fillRect(paper.translated(shadowOffset, shadowOffset), QColor(0, 0, 0, 70));
        painter.fillRect(paper, Qt::white);

        painter.save();
        painter.setClipRect(paper);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing, !crisp);
        painter.translate(paper.topLeft());
        painter.scale(m_scale, m_scale);
        m_document.paint(painter, page, crisp ? 0 : ombrivel::lineWidth);
        painter.restore();
    }
}

void DocumentView::resizeEvent(QResizeEvent * /*event*/)
{
    arrangePages();
}

void DocumentView::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    viewport()->update();
    emit changed();
}

void DocumentView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Home:
        showPage(0);
        break;
    case Qt::Key_End:
        showPage(pageCount() - 1);
        break;
    case Qt::Key_Plus:
        zoomBy(1);
        break;
    case Qt::Key_Minus:
        zoomBy(-1);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void DocumentView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers().testFlag(Qt::ControlModifier) && event->angleDelta().y() != 0)
        zoomBy(event->angleDelta().y() > 0 ? 1 : -1);
    else
        QAbstractScrollArea::wheelEvent(event);
}

double DocumentView::scaleForZoom() const
{
    const QSize room = maximumViewportSize();
    const auto fittingAcross = [&](int pages) {
        return double(room.width() - (pages + 1) * gap) / pages / m_document.pageSize.width();
    };
    const double fittingDown = double(room.height() - 2 * gap) / m_document.pageSize.height();
    switch (m_zoom) {
    case Zoom::WholePage:
        return std::min(fittingAcross(1), fittingDown);
    case Zoom::PageWidth:
        return fittingAcross(1);
    case Zoom::TwoPages:
        return std::min(fittingAcross(2), fittingDown);
    case Zoom::Thumbnail:
        return scaleOf(thumbnailPercent);
    case Zoom::Percentage:
        break;
    }
    return scaleOf(m_percent);
}

void DocumentView::arrangePages()
{
    const double pagesAbove = double(verticalScrollBar()->value()) / rowHeight() * m_across;

    m_scale = std::max(scaleForZoom(), scaleOf(leastPercent));
    m_pageSize = m_document.pageSize * m_scale;
    const int fitting = (maximumViewportSize().width() - gap) / (m_pageSize.width() + gap);
    const int wanted = m_zoom == Zoom::Thumbnail ? fitting : (m_zoom == Zoom::TwoPages ? 2 : 1);
    m_across = std::max(1, std::min(wanted, pageCount()));

    const QSize room = viewport()->size();
    verticalScrollBar()->setRange(0, std::max(0, rowCount() * rowHeight() + gap - room.height()));
    // Where a row of pages just fills the view, Page Down brings exactly the next one.
    verticalScrollBar()->setPageStep(std::max(1, room.height() - gap));
    verticalScrollBar()->setValue(int(std::lround(pagesAbove / m_across * rowHeight())));
    horizontalScrollBar()->setRange(0, std::max(0, deskWidth() - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    viewport()->update();
    emit changed();
}

int DocumentView::rowCount() const
{
    return (pageCount() + m_across - 1) / m_across;
}

int DocumentView::rowHeight() const
{
    return m_pageSize.height() + gap;
}

int DocumentView::deskWidth() const
{
    return m_across * (m_pageSize.width() + gap) + gap;
}

QRect DocumentView::pageRect(int page) const
{
    const int left = std::max(0, (viewport()->width() - deskWidth()) / 2) - horizontalScrollBar()->value();
    return {QPoint(left + gap + page % m_across * (m_pageSize.width() + gap),
                   gap + page / m_across * rowHeight() - verticalScrollBar()->value()),
            m_pageSize};
}

} // namespace ombrivel
