// Where a window goes: its outer frame, title bar included, is centred, so
// that the frame the window manager adds never pushes the title bar off the
// top of the screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace kit {

// The top-left corner of the frame around a client area of `client` size with
// `frame` margins, centred in `area` and raised to `lowest` on either axis
// where centring would put it further left or higher up.
QPoint centredFrameOrigin(QRect area, QSize client, QMargins frame, QPoint lowest);

} // namespace kit
