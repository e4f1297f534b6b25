#include "kit/Image.h"

#include "kit/DevicePixels.h"

#include <QPainter>

namespace kit {

namespace {

// Turns every pixel of the bottom-left pixel's colour into a see-through one.
QImage withSeeThrough(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    const QRgb key = image.pixel(0, image.height() - 1) | 0xff000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] | 0xff000000u) == key)
                row[x] = 0;
    }
    return image;
}

} // namespace

Image::Image(ImageSettings settings)
    : Control(std::move(settings.name), settings.box, settings.visible), stretched_(settings.stretched),
      transparent_(settings.transparent) {
    setPicture(settings.picture);
}

void Image::setPicture(const Picture& picture) {
    QImage image = transparent_ ? withSeeThrough(picture.image) : picture.image;
    if (stretched_ && !image.isNull())
        image = image.scaled(box().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    prepared_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    source_ = picture.source;
    changed();
}

void Image::loadFromFile(const QString& path) {
    setPicture(readPictureFile(path));
}

const QImage& Image::forDevice(qreal ratio) const {
    if (ratio == 1)
        return prepared_;
    if (devicePicture_.devicePixelRatio() != ratio || devicePictureOf_ != prepared_.cacheKey()) {
        devicePicture_ = toDevicePixels(prepared_, ratio);
        devicePictureOf_ = prepared_.cacheKey();
    }
    return devicePicture_;
}

void Image::paint(QPainter& painter) const {
    if (prepared_.isNull())
        return;
    painter.save();
    painter.setClipRect(box(), Qt::IntersectClip);
    painter.drawImage(box().topLeft(), forDevice(painter.device()->devicePixelRatioF()));
    painter.restore();
}

} // namespace kit
