#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QToolButton;

namespace ombrivel {

class DocumentView;

/// The buttons that turn the pages of a preview and change its zoom.
class PreviewBar : public QWidget
{
public:
    explicit PreviewBar(DocumentView &view, QWidget *parent = nullptr);

private:
    QToolButton *toolButton(const QString &name, const QString &picture, const QString &tip,
                            const std::function<void()> &action);
    void follow();

    DocumentView &m_view;
    QToolButton *m_first;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_last;
    QLabel *m_page;
    QToolButton *m_zoomOut;
    QToolButton *m_zoomIn;
    QComboBox *m_zoom;
};

} // namespace ombrivel
