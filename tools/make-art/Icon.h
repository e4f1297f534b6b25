// The program's icon: a skull and crossbones in bone tones on a see-through ground.
#pragma once

#include <QImage>

namespace art {

// A size x size palette image whose ground is fully transparent. The 32-pixel one
// is the window icon; the larger ones are drawn anew for the desktop's menus.
QImage icon(int size);

// The sizes drawn for the desktop besides the 32-pixel window icon.
inline constexpr int desktopIconSizes[] = {48, 64, 128, 256};

} // namespace art
