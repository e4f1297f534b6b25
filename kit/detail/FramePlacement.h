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
// The top-left corner of the frame around a client area of `client` size with
// `frame` margins, beside `owner` (a frame) in `area`: right of it, level with
// its top, where that fits, else at the right edge of `area`; never outside
// `area` where it fits in it at all.
QPoint besideFrameOrigin(QRect area, QRect owner, QSize client, QMargins frame);

} // namespace kit
