/*
 * Computes a colour for each pixel from its angle and distance to the centre, then draws thin
 * lines over the result. Distance shapes the ring and the fading, while angle shapes the rays. The
 * lines have to come last, because the shading produces the whole image they are painted on.
 */
#include "Ornaments.h"

#include "Shading.h"

#include <QPainter>

namespace art {

namespace {

constexpr int width = 568;
constexpr int height = 125;
constexpr float centreX = width / 2.0f;
constexpr float centreY = height / 2.0f;
// Vertical distances count this much more, so the ring and rays fit the flat strip.
constexpr float squash = 2.2f;
constexpr float ringRadius = 34;

constexpr Rgb night{8, 6, 20};
constexpr Rgb violet{130, 70, 210};
constexpr Rgb blue{50, 100, 230};
constexpr Rgb pale{205, 195, 255};

// A ray pattern with count rays: 1 on a ray's axis, falling off sharply beside it.
float rays(float angle, float count, float phase, float sharpness) {
    // The cosine is brought into 0 to 1 before the power narrows it: halfway down a ray's side,
    // 0.5 to the 6th leaves about 0.016. count should be whole, so that the pattern joins up where
    // atan2 jumps from pi to -pi.
    return std::pow(0.5f + 0.5f * std::cos(angle * count + phase), sharpness);
}

Rgb burstAt(int x, int y) {
    const float u = float(x) + 0.5f - centreX;
    const float v = (float(y) + 0.5f - centreY) * squash;
    // With v stretched by 2.2, the ring of radius 34 is about 15.5 rows high above and below the
    // centre.
    const float r = std::hypot(u, v);
    const float angle = std::atan2(v, u);

    // Rays are absent within 0.7 of the ring's radius, reach full strength by 1.3 of it, and die
    // away with distance.
    const float spread = smoothstep(ringRadius * 0.7f, ringRadius * 1.3f, r) * std::exp(-r / 190);
    const float violetRays = (rays(angle, 9, 0.3f, 6) + 0.5f * rays(angle, 14, 1.1f, 10)) * spread;
    const float blueRays = (rays(angle, 7, 2.3f, 5) + 0.4f * rays(angle, 19, 0.7f, 12)) * spread;
    // A soft band that peaks on the ring and drops to about 0.37 four units to either side.
    const float ring = std::exp(-std::pow((r - ringRadius) / 4, 2.0f));
    const float inner = 0.35f * (1 - smoothstep(0, ringRadius, r));

    Rgb c = night + violet * (0.25f * std::exp(-r / 220));
    c = c + violet * (0.45f * violetRays) + blue * (0.4f * blueRays);
    c = c + violet * inner + pale * (0.5f * ring);
    return c;
}

void drawLightLines(QImage& image) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(190, 180, 255, 70), 1));
    painter.drawLine(QPointF(0, 38), QPointF(width, 92));
    painter.drawLine(QPointF(0, 96), QPointF(width, 30));
    painter.drawLine(QPointF(0, 63), QPointF(width, 61));
    painter.setPen(QPen(QColor(190, 180, 255, 45), 1));
    painter.drawEllipse(QPointF(centreX, centreY), 170.0, 48.0);

    // Without smoothing, the two edge lines fill exactly rows 0 and 1.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(180, 175, 235));
    painter.drawLine(0, 0, width - 1, 0);
    painter.setPen(QColor(95, 85, 150));
    painter.drawLine(0, 1, width - 1, 1);
}

} // namespace

QImage rankBackdrop() {
    QImage image = shade(width, height, burstAt);
    drawLightLines(image);
    return image;
}

} // namespace art
