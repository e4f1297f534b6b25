/*
 * Shades the whole picture pixel by pixel, then paints the emblem over the finished shading. One
 * Glow value selects both the corner's tint and the emblem's core colour, so the two stay matched.
 * The caller supplies the font family, which is passed straight on to the emblem's title.
 */
#include "Backgrounds.h"

#include "Emblem.h"
#include "Shading.h"

#include <QPainter>

namespace art {

namespace {

constexpr int width = 871;
constexpr int height = 697;
constexpr Rgb field{35, 35, 36};
// The glow fades to nothing well before the middle of the picture.
constexpr float glowReach = 480;
constexpr QPointF emblemCentre(160.5, 222.5);
constexpr qreal emblemDiameter = 270;

struct Palette {
    Rgb glow;
    QColor core;
};

Palette paletteOf(Glow glow) {
    switch (glow) {
    case Glow::Green:
        return {{34, 94, 50}, QColor(150, 255, 150)};
    case Glow::Red:
        return {{112, 34, 34}, QColor(255, 150, 90)};
    case Glow::Pink:
        return {{112, 40, 96}, QColor(255, 160, 225)};
    case Glow::Blue:
        break;
    }
    return {{56, 42, 106}, QColor(120, 190, 255)};
}

} // namespace

QImage background(Glow glow, const QString& fontFamily) {
    const Palette palette = paletteOf(glow);
    QImage image = shade(width, height, [&](int x, int y) {
        const float d = std::hypot(float(width - 1 - x), float(height - 1 - y));
        const float k = std::max(0.0f, 1 - d / glowReach);
        // Squaring k makes the glow gather in the corner: at distance 0 it is full, at 240 of 480
        // k is 0.5 and a quarter is left, and from 480 on the plain field shows.
        return mix(field, palette.glow, k * k);
    });
    QPainter painter(&image);
    drawEmblem(painter, emblemCentre, emblemDiameter, palette.core, fontFamily);
    return image;
}

} // namespace art
