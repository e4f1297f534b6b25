#include "kit/detail/DevicePixels.h"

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

QImage toDevicePixels(const QImage& picture, qreal ratio) {
    if (picture.isNull())
        return picture;
    const QSize size = (QSizeF(picture.size()) * ratio).toSize();
    const bool seeThrough = picture.hasAlphaChannel();
    const QImage source = seeThrough ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied) : picture;
    QImage scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (seeThrough)
        hardenEdges(scaled);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

} // namespace kit
