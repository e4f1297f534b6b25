#include "Ornaments.h"

#include "Shading.h"

namespace art {

namespace {

constexpr int width = 173;
constexpr int height = 103;
// The diamond is 120 pixels wide and 61 high, in the middle of the picture.
constexpr float centreX = 85.5f;
constexpr float centreY = 51.0f;
constexpr float halfWidth = 60;
constexpr float halfHeight = 30.5f;
constexpr float highlightDepth = 4.5f;

constexpr Rgb orange{254, 153, 0};
constexpr Rgb highlight{255, 232, 175};
constexpr Rgb black{0, 0, 0};

// Pixels are drawn without blending at the outline so no dark fringe appears once
// the black ground is made see-through.
Rgb diamondAt(int x, int y) {
    const float dx = std::abs(float(x) - centreX);
    const float dy = float(y) - centreY;
    const float s = dx / halfWidth + std::abs(dy) / halfHeight;
    if (s > 1)
        return black;
    const float toEdge = (1 - s) / std::sqrt(1 / (halfWidth * halfWidth) + 1 / (halfHeight * halfHeight));
    const float strength = dy < 0 ? 0.9f : 0.5f;
    return mix(orange, highlight, strength * (1 - smoothstep(1.0f, highlightDepth, toEdge)));
}

} // namespace

QImage rankDiamond() {
    return shade(width, height, diamondAt);
}

} // namespace art
