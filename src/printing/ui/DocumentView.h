#pragma once

#include "printing/ui/PagedDocument.h"

#include <QAbstractScrollArea>

namespace ombrivel {

/// Shows the pages of a document on a desk that scrolls. Only the pages in sight are painted.
class DocumentView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class Zoom { WholePage, PageWidth, TwoPages, Thumbnail, Percentage };
    static constexpr int leastPercent = 10;
    static constexpr int mostPercent = 400;

    explicit DocumentView(QWidget *parent = nullptr);

    /// Lays the document out and shows it. The zoom stays, and so does the place as far as it still exists.
    void setDocument(const Document &document);
    int pageCount() const { return static_cast<int>(m_document.pages.size()); }

    /// Counted from 0. Of pages side by side, the first.
    int currentPage() const;
    void showPage(int page);
    /// Moves so many rows of pages on, or back.
    void turnPages(int steps);
    bool canTurn(int steps) const;

    Zoom zoom() const { return m_zoom; }
    void setZoom(Zoom zoom);
    /// The size at which the pages are shown, whichever the kind of zoom.
    int zoomPercent() const;
    void setZoomPercent(int percent);
    /// Goes so many steps of 25 percent in, or out.
    void zoomBy(int steps);

signals:
    /// The document, the current page or the zoom may be another.
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    double scaleForZoom() const;
    void arrangePages();
    int rowCount() const;
    int rowHeight() const;
    int deskWidth() const;
    QRect pageRect(int page) const;

    PagedDocument m_document;
    Zoom m_zoom = Zoom::PageWidth;
    int m_percent = 100;
    double m_scale = 1; ///< Pixels to the twip.
    QSize m_pageSize;   ///< In pixels.
    int m_across = 1;   ///< Pages side by side.
};

} // namespace ombrivel
