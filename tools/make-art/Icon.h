// The window icon: a small skull and crossbones in bone tones on a see-through ground.
#pragma once

#include <QImage>

namespace art {

// A 32 x 32 palette image whose ground is fully transparent.
QImage icon();

} // namespace art
