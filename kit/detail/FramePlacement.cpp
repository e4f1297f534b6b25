/*
 * Works out frame corners by plain arithmetic on rectangles, without asking the desktop.
 */
#include "kit/detail/FramePlacement.h"

#include <algorithm>

namespace kit {

QPoint centredFrameOrigin(QRect area, QSize client, QMargins frame, QPoint lowest) {
    const QSize outer = client.grownBy(frame);
    const int x = area.x() + (area.width() - outer.width()) / 2;
    const int y = area.y() + (area.height() - outer.height()) / 2;
    return {std::max(x, lowest.x()), std::max(y, lowest.y())};
}

QPoint besideFrameOrigin(QRect area, QRect owner, QSize client, QMargins frame) {
    const QSize outer = client.grownBy(frame);
    // QRect::right is the last pixel inside, hence the + 1. With an area 0 to 999, an owner ending
    // at 899 and a frame 300 wide, x is min(900, 700) = 700.
    const int x = std::max(area.left(), std::min(owner.right() + 1, area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(owner.top(), area.bottom() + 1 - outer.height()));
    return QPoint(x, y);
}

} // namespace kit
