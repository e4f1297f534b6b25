#include "kit/detail/FramePlacement.h"

#include <algorithm>

namespace kit {

QPoint centredFrameOrigin(QRect area, QSize client, QMargins frame, QPoint lowest) {
    const QSize outer = client.grownBy(frame);
    const int x = area.x() + (area.width() - outer.width()) / 2;
    const int y = area.y() + (area.height() - outer.height()) / 2;
    return {std::max(x, lowest.x()), std::max(y, lowest.y())};
}

} // namespace kit
