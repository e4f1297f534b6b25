/*
 * Draws the rules window's background in two passes. The first computes each pixel's colour from
 * its distance and angle to the bottom-left corner; the second paints translucent curves over the
 * finished image. The order matters, because shade() builds a new image and the pens need colours
 * beneath them to blend with.
 */
#include "Ornaments.h"

#include "Shading.h"

#include <QPainter>

namespace art {

namespace {

constexpr int width = 602;
constexpr int height = 401;

constexpr Rgb nearBlue{42, 92, 180};
constexpr Rgb farBlue{12, 30, 92};
constexpr Rgb rayBlue{40, 80, 120};
constexpr Rgb white{255, 255, 255};

// Distance and angle are measured from the bottom-left corner, where the rays start.
Rgb raysAt(int x, int y) {
    const float u = float(x) + 0.5f;
    const float v = float(height) - float(y) - 0.5f;
    // The half-pixel offsets keep u and v at 0.5 or more, so the angle stays strictly between 0
    // and 90 degrees.
    const float r = std::hypot(u, v);
    const float angle = std::atan2(v, u);

    const float blueRay = std::pow(0.5f + 0.5f * std::cos(angle * 22 + 0.4f), 3.0f);
    // Multiplier 9 gives two peaks in that quarter turn, near 29 and 69 degrees; the high power
    // keeps them narrow.
    const float whiteRay = std::pow(0.5f + 0.5f * std::cos(angle * 9 + 1.7f), 24.0f);

    Rgb c = mix(nearBlue, farBlue, smoothstep(0, 680, r));
    c = c + rayBlue * (0.55f * blueRay * std::exp(-r / 520));
    return mix(c, white, 0.6f * whiteRay * std::exp(-r / 210));
}

void drawLines(QImage& image) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QPointF corner(0, height);

    painter.setPen(QPen(QColor(8, 20, 72, 210), 1.5));
    for (const QPointF radii : {QPointF(190, 120), QPointF(340, 235), QPointF(500, 330), QPointF(660, 430)})
        painter.drawEllipse(corner, radii.x(), radii.y());
    painter.setPen(QPen(QColor(8, 20, 72, 150), 1.2));
    painter.drawEllipse(QPointF(260, 420), 420.0, 150.0);

    const QRectF arc(-420, 60, 1040, 760);
    painter.setPen(QPen(QColor(215, 232, 255, 38), 20, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(arc, 16 * 10, 16 * 125);
    painter.setPen(QPen(QColor(225, 238, 255, 80), 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(arc.adjusted(-10, -10, 10, 10), 16 * 10, 16 * 125);
}

} // namespace

QImage rulesBackground() {
    QImage image = shade(width, height, raysAt);
    drawLines(image);
    return image;
}

} // namespace art
