// Pictures and clips in the pixels of the device a painter draws on, for
// screens with more than one device pixel per client pixel and for a scene
// scaled up to fill a screen.
#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>

class QPainter;

namespace kit {

// `picture` (premultiplied) scaled to `size`: colours smoothly, while every
// pixel stays either opaque or see-through, so that the edges of see-through
// areas stay as hard as on a plain screen.
QImage toDevicePixels(const QImage& picture, QSize size);

// The device pixels that client pixels `client` cover under `device`, each
// edge rounded to the nearest pixel boundary, so that areas that meet in
// client pixels still meet on the device.
QRect deviceRect(const QTransform& device, QRect client);

// While one lives, the painter's coordinates are device pixels.
class DeviceCoordinates {
  public:
    explicit DeviceCoordinates(QPainter& painter);
    ~DeviceCoordinates();
    DeviceCoordinates(const DeviceCoordinates&) = delete;
    DeviceCoordinates& operator=(const DeviceCoordinates&) = delete;

  private:
    QPainter& painter_;
    QTransform world_;
};

// Narrows the painter's clip to the device pixels of `client`.
void clipToDevicePixels(QPainter& painter, QRect client);

} // namespace kit
