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

QRect Image::deviceTarget(const QTransform& device) const {
    return deviceRect(device, QRect(box().topLeft(), prepared_.size()));
}

const QImage& Image::scaledTo(QSize size) const {
    if (devicePicture_.size() != size || devicePictureOf_ != prepared_.cacheKey()) {
        devicePicture_ = toDevicePixels(prepared_, size);
        devicePictureOf_ = prepared_.cacheKey();
    }
    return devicePicture_;
}

void Image::prepareFor(const QTransform& device, bool now) const {
    if (prepared_.isNull() || device.isIdentity())
        return;
    const QSize size = deviceTarget(device).size();
    if (now) {
        scaledTo(size);
        return;
    }
    if (devicePicture_.size() == size && devicePictureOf_ == prepared_.cacheKey())
        return;
    scaleInBackground(prepared_, size,
                      [self = std::weak_ptr(self_), of = prepared_.cacheKey()](const QImage& scaled) {
                          // A paint may have needed it first, or the picture changed since:
                          // a copy is kept only for the picture shown now.
                          const auto image = self.lock();
                          if (image && (*image)->prepared_.cacheKey() == of) {
                              (*image)->devicePicture_ = scaled;
                              (*image)->devicePictureOf_ = of;
                          }
                      });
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
        painter.drawImage(target.topLeft(), scaledTo(target.size()));
    }
    painter.restore();
}

} // namespace kit
