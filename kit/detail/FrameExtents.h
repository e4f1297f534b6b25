// The frame a window manager puts around a window: title bar and borders.
#pragma once

#include <QMargins>

class QWidget;

namespace kit {

// The frame around `window`, or the frame it will get when it is not shown
// yet, where the window manager tells it (X11 window managers that follow the
// EWMH); none where no window manager draws one, or it does not say.
QMargins frameExtents(QWidget& window);

} // namespace kit
