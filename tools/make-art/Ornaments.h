// The smaller decorative pictures: the rank ladder's backdrop and marker, and the
// rules window's background.
#pragma once

#include <QImage>

namespace art {

// A dim burst of violet and blue rays around a ring, 568 x 125.
QImage rankBackdrop();

// An orange diamond on black, the see-through colour, 173 x 103.
QImage rankDiamond();

// Blue and white rays fanning from the bottom-left corner, 602 x 401.
QImage rulesBackground();

} // namespace art
