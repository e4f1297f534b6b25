#include "kit/Font.h"

namespace kit {

QFont Font::toQFont() const {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

int pointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

} // namespace kit
