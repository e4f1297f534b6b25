#include "kit/Image.h"

#include "kit/detail/DevicePixels.h"
#include "kit/detail/PreparedPicture.h"

#include <QPainter>

namespace kit {

Image::Image(ImageSettings settings)
    : Control(std::move(settings.name), settings.box, settings.visible), stretched_(settings.stretched),
      transparent_(settings.transparent) {
    setPicture(settings.picture);
}

void Image::setPicture(const Picture& picture) {
    prepared_ =
        preparedPicture(picture.image, transparent_, stretched_ ? box().size() : picture.image.size());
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

QRect Image::opaqueArea() const {
    if (prepared_.isNull() || prepared_.hasAlphaChannel())
        return {};
    return QRect(box().topLeft(), prepared_.size()).intersected(box());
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
