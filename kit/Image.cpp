#include "kit/Image.h"

#include "kit/detail/DevicePixels.h"
#include "kit/detail/PreparedPicture.h"
#include "kit/detail/ScaledPictures.h"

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

QRect Image::deviceTarget(const QTransform& device) const {
    return deviceRect(device, QRect(box().topLeft(), prepared_.size()));
}

void Image::prepareFor(const QTransform& device, bool now) const {
    if (prepared_.isNull() || device.isIdentity())
        return;
    const QSize size = deviceTarget(device).size();
    if (now)
        scaledPicture(prepared_, size);
    else
        scaleInBackground(prepared_, size);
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
    const QTransform device = painter.deviceTransform();
    if (device.isIdentity()) {
        painter.setClipRect(box(), Qt::IntersectClip);
        painter.drawImage(box().topLeft(), prepared_);
    } else {
        // Drawn pixel for pixel on the device, from a copy scaled to the
        // device pixels it covers, never scaled while painting.
        const QRect target = deviceTarget(device);
        clipToDevicePixels(painter, box());
        const DeviceCoordinates inDevicePixels(painter);
        painter.drawImage(target.topLeft(), scaledPicture(prepared_, target.size()));
    }
    painter.restore();
}

} // namespace kit
