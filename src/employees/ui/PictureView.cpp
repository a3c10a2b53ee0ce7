#include "employees/ui/PictureView.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace ombrivel {

namespace {

/// Half an inch on either side of an eight-inch picture.
constexpr double marginShare = 0.5 / 9;
constexpr QSize trialSize(64, 64);

struct Decoded
{
    QImage image;
    QString fault;
};

Decoded decode(const QString &file, QSize square)
{
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return {.fault = reader.errorString()};
    if (!QByteArrayList{"png", "jpeg", "gif", "bmp"}.contains(reader.format()))
        return {.fault = "Unsupported image format"};
    reader.setScaledSize(reader.size().scaled(square, Qt::KeepAspectRatio).expandedTo({1, 1}));
    const QImage image = reader.read();
    return {image, image.isNull() ? reader.errorString() : QString()};
}

} // namespace

QString pictureFault(const QString &file)
{
    return decode(file, trialSize).fault;
}

void PictureView::setFile(const QString &file)
{
    m_file = file;
    m_decodedFor = {};
    update();
}

void PictureView::paintEvent(QPaintEvent * /*event*/)
{
    const int side = std::min(width(), height());
    QRect sheet(0, 0, side, side);
    sheet.moveCenter(rect().center());

    const QSize box = sheet.size() * (1 - 2 * marginShare) * devicePixelRatio();
    if (box != m_decodedFor) {
        m_image = m_file.isEmpty() ? QImage() : decode(m_file, box).image;
        m_image.setDevicePixelRatio(devicePixelRatio());
        m_decodedFor = box;
    }

    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().base());
    painter.drawRect(sheet.adjusted(0, 0, -1, -1));
    QRect place(QPoint(), m_image.deviceIndependentSize().toSize());
    place.moveCenter(sheet.center());
    painter.drawImage(place.topLeft(), m_image);
}

} // namespace ombrivel
