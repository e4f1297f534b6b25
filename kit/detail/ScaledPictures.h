// Pictures scaled for a scaled screen, made once for each picture and size
// and shared by every control that shows them, like kit::preparedPicture.
#pragma once

#include <QImage>
#include <QSize>

namespace kit {

// `picture` scaled to `size` by toDevicePixels, made now unless it was before.
QImage scaledPicture(const QImage& picture, QSize size);

// Makes the same on a worker thread, so that no step waits for a picture it
// does not show yet. The result joins the others on the event loop's thread,
// from the loop, like any other event.
void scaleInBackground(const QImage& picture, QSize size);

} // namespace kit
