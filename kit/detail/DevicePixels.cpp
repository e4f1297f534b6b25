#include "kit/detail/DevicePixels.h"

#include <QPainter>
#include <cmath>

namespace kit {

namespace {

// Smooth scaling blends see-through pixels into their neighbours; a pixel that
// ends up mostly covered becomes opaque with its own colour, the rest see-through.
void hardenEdges(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(row[x]);
            if (alpha == 255)
                continue;
            row[x] = alpha < 128 ? 0u : qUnpremultiply(row[x]) | 0xff000000u;
        }
    }
}

} // namespace

QImage toDevicePixels(const QImage& picture, QSize size) {
    if (picture.isNull() || size.isEmpty())
        return {};
    const bool seeThrough = picture.hasAlphaChannel();
    const QImage source = seeThrough ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied) : picture;
    QImage scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (seeThrough)
        hardenEdges(scaled);
    return scaled;
}

QRect deviceRect(const QTransform& device, QRect client) {
    const QRectF mapped = device.mapRect(QRectF(client));
    return QRect(QPoint(int(std::lround(mapped.left())), int(std::lround(mapped.top()))),
                 QPoint(int(std::lround(mapped.right())) - 1, int(std::lround(mapped.bottom())) - 1));
}

DeviceCoordinates::DeviceCoordinates(QPainter& painter)
    : painter_(painter), world_(painter.worldTransform()) {
    // The device transform is the world transform followed by the device's
    // own scaling; undoing the whole of it leaves device pixels.
    painter_.setWorldTransform(painter.deviceTransform().inverted() * world_);
}

DeviceCoordinates::~DeviceCoordinates() {
    painter_.setWorldTransform(world_);
}

void clipToDevicePixels(QPainter& painter, QRect client) {
    const QRect device = deviceRect(painter.deviceTransform(), client);
    const DeviceCoordinates inDevicePixels(painter);
    painter.setClipRect(device, Qt::IntersectClip);
}

} // namespace kit
