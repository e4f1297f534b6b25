// Pictures for screens with more than one device pixel per client pixel.
#pragma once

#include <QImage>

namespace kit {

// `picture` (premultiplied) scaled to `ratio` device pixels per pixel: colours
// smoothly, while every pixel stays either opaque or see-through, so that the
// edges of see-through areas stay as hard as on a plain screen. The result
// carries `ratio` and so draws at the picture's own size in client pixels.
QImage toDevicePixels(const QImage& picture, qreal ratio);

} // namespace kit
