/*
 * Holds a one-time font loader and converts font descriptions and point sizes for Qt.
 */
#include "kit/Font.h"

#include <utility>

namespace kit {

namespace {

std::function<void()>& fontLoader() {
    static std::function<void()> load;
    return load;
}

} // namespace

void setFontLoader(std::function<void()> load) {
    fontLoader() = std::move(load);
}

void loadFonts() {
    // Emptied before the call, so a loader that reaches loadFonts again does not recurse.
    if (const std::function<void()> load = std::exchange(fontLoader(), nullptr))
        load();
}

QFont Font::toQFont() const {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

int pointsToPixels(int points) {
    // Adding 36, half the divisor, rounds: 10 pt gives 996 / 72 = 13.
    return (points * 96 + 36) / 72;
}

} // namespace kit
