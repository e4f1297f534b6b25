// Per-pixel colour arithmetic shared by the pictures that are computed pixel by pixel.
#pragma once

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace art {

// A colour with float channels on the 0..255 scale, so blends keep their precision
// until the final rounding.
struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb operator*(Rgb a, float k) {
    return {a.r * k, a.g * k, a.b * k};
}

// Linear blend: t = 0 gives a, t = 1 gives b exactly.
inline Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline int channel(float value) {
    return std::clamp(int(std::lround(value)), 0, 255);
}

inline QRgb toQRgb(Rgb c) {
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

inline QColor toQColor(Rgb c, int alpha = 255) {
    return QColor(channel(c.r), channel(c.g), channel(c.b), alpha);
}

// 0 at edge0, 1 at edge1, with a smooth S-shaped step between them.
inline float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Builds an opaque picture whose every pixel is colourAt(x, y).
template <typename ColourAt> QImage shade(int width, int height, ColourAt colourAt) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = toQRgb(colourAt(x, y));
    }
    return image;
}

} // namespace art
