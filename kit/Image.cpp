/*
 * Takes a picture through two stages before it is drawn: a prepared form in client pixels, with
 * transparency and stretching applied, and, where the painter's transform is not the identity, a
 * copy scaled to device pixels. The prepared form is made on first need and dropped when the
 * picture is replaced. prepareFor and prepareAhead do the same work before the first paint,
 * prepareAhead on a worker thread whose result comes back through the event loop.
 */
#include "kit/Image.h"

#include "kit/detail/DevicePixels.h"
#include "kit/detail/PreparedPicture.h"
#include "kit/detail/ScaledPictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThreadPool>
#include <optional>

namespace kit {

Image::Image(ImageSettings settings)
    : Control(std::move(settings.name), settings.box, settings.visible), stretched_(settings.stretched),
      transparent_(settings.transparent) {
    setPicture(settings.picture);
}

void Image::setPicture(const Picture& picture) {
    picture_ = picture;
    // A null image marks the prepared form as out of date. This has to come before the call below,
    // which would otherwise return the old picture's pixels.
    prepared_ = QImage();
    // Pixels at hand (a file just read) are prepared now, in the step that
    // sets them, not in the paint that follows it.
    if (picture_.decoded())
        prepared();
    changed();
}

void Image::loadFromFile(const QString& path) {
    // The file is read and decoded before setPicture is entered, so an exception leaves picture_
    // and prepared_ as they were.
    setPicture(readPictureFile(path));
}

QSize Image::preparedSize() const {
    return stretched_ ? box().size() : picture_.image().size();
}

const QImage& Image::prepared() const {
    if (prepared_.isNull())
        prepared_ = preparedPicture(picture_.image(), transparent_, preparedSize());
    return prepared_;
}

QRect Image::deviceTarget(const QTransform& device) const {
    return deviceRect(device, QRect(box().topLeft(), prepared().size()));
}

void Image::prepareFor(const QTransform& device, bool now) const {
    device_ = device;
    // Tested before prepared() is called, because that would decode on this thread. The transform
    // is already stored, so prepareAhead can scale for it later.
    if (!now && !picture_.decoded())
        return;
    if (prepared().isNull() || device.isIdentity())
        return;
    // The size comes from the same deviceTarget that paint uses, so the copy made here has the
    // size paint will ask for.
    const QSize size = deviceTarget(device).size();
    if (now)
        scaledPicture(prepared(), size);
    else
        scaleInBackground(prepared(), size);
}

void Image::prepareAhead() const {
    if (!prepared_.isNull())
        return;
    // The worker gets copies of what it needs and only a weak pointer to the control, which may be
    // destroyed meanwhile. An empty boxSize means natural size, known only once the picture is
    // decoded.
    const std::weak_ptr<const Image*> self = self_;
    const bool transparent = transparent_;
    const std::optional<QSize> boxSize = stretched_ ? std::optional(box().size()) : std::nullopt;
    // One job on Qt's own pool, as for scaling: the game's thread keeps the other core.
    QThreadPool::globalInstance()->start(
        [self, picture = picture_, decoded = picture_.decodeAhead(), transparent, boxSize] {
            // Waits for the decoding job, which decodeAhead queued before this one was started.
            const QImage pixels = decoded.get();
            const QImage made = preparePicture(pixels, transparent, boxSize.value_or(pixels.size()));
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, picture, made, transparent] {
                    // Back on the application's thread, the result is dropped if decoding failed,
                    // the control is gone or its picture was replaced meanwhile.
                    const std::shared_ptr<const Image*> alive = self.lock();
                    if (made.isNull() || !alive || !((*alive)->picture_ == picture))
                        return;
                    const Image& image = **alive;
                    keepPrepared(image.picture_.image(), transparent, image.preparedSize(), made);
                    image.prepareFor(image.device_, false);
                },
                Qt::QueuedConnection);
        });
}

QRect Image::opaqueArea() const {
    // An alpha channel rules out the whole picture, whatever its pixels hold. Otherwise a 300 by
    // 200 picture in a 200 by 250 box covers 200 by 200.
    if (prepared().isNull() || prepared().hasAlphaChannel())
        return {};
    return QRect(box().topLeft(), prepared().size()).intersected(box());
}

void Image::paint(QPainter& painter) const {
    if (prepared().isNull())
        return;
    painter.save();
    const QTransform device = painter.deviceTransform();
    if (device.isIdentity()) {
        // A picture that is not stretched can be larger than its box.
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
