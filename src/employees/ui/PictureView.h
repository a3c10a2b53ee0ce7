#pragma once

#include <QImage>
#include <QWidget>

namespace ombrivel {

/// Why the file cannot be shown as a PNG, JPEG, GIF or BMP picture; "" when it can.
QString pictureFault(const QString &file);

/// A sheet with a picture fitted onto it. The file is decoded when it comes into sight, at the size shown.
class PictureView : public QWidget
{
public:
    using QWidget::QWidget;

    QString file() const { return m_file; }
    /// A file that is no picture leaves the sheet empty, as "" does.
    void setFile(const QString &file);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_file;
    QImage m_image;
    QSize m_decodedFor;
};

} // namespace ombrivel
