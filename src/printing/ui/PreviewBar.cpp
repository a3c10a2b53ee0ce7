#include "printing/ui/PreviewBar.h"

#include "printing/ui/DocumentView.h"
#include "widgets/Controls.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"

#include <QComboBox>
#include <QToolButton>

namespace ombrivel {

using namespace layouts;

PreviewBar::PreviewBar(DocumentView &view, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
    , m_first(toolButton("firstPageButton", "first", "First Page", [this] { m_view.showPage(0); }))
    , m_previous(
          toolButton("previousPageButton", "previous", "Previous Page", [this] { m_view.turnPages(-1); }))
    , m_next(toolButton("nextPageButton", "next", "Next Page", [this] { m_view.turnPages(1); }))
    , m_last(toolButton("lastPageButton", "last", "Last Page",
                        [this] { m_view.showPage(m_view.pageCount() - 1); }))
    , m_page(label("pageLabel"))
    , m_zoomOut(toolButton("zoomOutButton", "zoom-out", "Zoom Out", [this] { m_view.zoomBy(-1); }))
    , m_zoomIn(toolButton("zoomInButton", "zoom-in", "Zoom In", [this] { m_view.zoomBy(1); }))
    , m_zoom(named<QComboBox>("zoomCombo"))
{
    // In the order of `DocumentView::Zoom`. A percentage shows as the placeholder.
    m_zoom->addItems({"Whole Page", "Page Width", "Two Pages", "Thumbnail"});
    m_zoom->setAccessibleName("Zoom");
    m_page->setAlignment(Qt::AlignCenter);
    m_page->setMinimumWidth(fontMetrics().horizontalAdvance("Page 000 of 000"));
    setLayout(withoutMargins(
        row({m_first, m_previous, m_page, m_next, m_last, stretch, m_zoomOut, m_zoom, m_zoomIn})));

    connect(m_zoom, &QComboBox::activated, this,
            [this](int index) { m_view.setZoom(DocumentView::Zoom(index)); });
    connect(&m_view, &DocumentView::changed, this, &PreviewBar::follow);
    follow();
}

QToolButton *PreviewBar::toolButton(const QString &name, const QString &picture, const QString &tip,
                                    const std::function<void()> &action)
{
    auto *made = named<QToolButton>(name);
    made->setIcon(icon(picture));
    made->setToolTip(tip);
    made->setAccessibleName(tip);
    made->setMinimumWidth(2 * fontMetrics().height());
    connect(made, &QToolButton::clicked, this, action);
    return made;
}

void PreviewBar::follow()
{
    const int count = m_view.pageCount();
    m_page->setText(count > 0 ? QString("Page %1 of %2").arg(m_view.currentPage() + 1).arg(count)
                              : QString());
    m_first->setEnabled(m_view.canTurn(-1));
    m_previous->setEnabled(m_view.canTurn(-1));
    m_next->setEnabled(m_view.canTurn(1));
    m_last->setEnabled(m_view.canTurn(1));

    const int percent = m_view.zoomPercent();
    m_zoomOut->setEnabled(percent > DocumentView::leastPercent);
    m_zoomIn->setEnabled(percent < DocumentView::mostPercent);
    m_zoom->setPlaceholderText(QString::number(percent) + '%');
    m_zoom->setCurrentIndex(m_view.zoom() == DocumentView::Zoom::Percentage ? -1 : int(m_view.zoom()));
}

} // namespace ombrivel
