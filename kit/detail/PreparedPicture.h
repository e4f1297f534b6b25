// Pictures in the form a control paints fastest, made once and shared.
#pragma once

#include <QImage>
#include <QSize>

namespace kit {

// `picture` at `size` (smoothly scaled when that differs from its own), with
// every pixel of its bottom-left pixel's colour made see-through when
// `transparent`. An opaque result is Format_RGB32, which paints as a plain
// copy; one with see-through pixels is premultiplied. Controls that show the
// same picture the same way get the same pixels rather than copies.
QImage preparedPicture(const QImage& picture, bool transparent, QSize size);

// The same pixels made on any thread, shared with no one until keepPrepared
// hands them over on the event loop's thread.
QImage preparePicture(const QImage& picture, bool transparent, QSize size);
void keepPrepared(const QImage& picture, bool transparent, QSize size, const QImage& result);

} // namespace kit
