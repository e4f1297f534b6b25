#include "Icon.h"

#include <QPointF>
#include <QVector>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace art {

namespace {

constexpr int size = 32;

constexpr QRgb clear = 0x00000000;
constexpr QRgb outline = 0xff2a1e14;
constexpr QRgb boneLight = 0xfffffad2;
constexpr QRgb bone = 0xfff0e4a0;
constexpr QRgb boneShade = 0xffc8b46e;

// A shape, asked about pixel centres.
using Mask = std::function<bool(QPointF)>;

using Canvas = std::array<std::array<QRgb, size>, size>;

bool covers(const Mask& mask, int x, int y) {
    return mask(QPointF(x + 0.5, y + 0.5));
}

qreal distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const qreal t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF d = p - (a + ab * t);
    return std::hypot(d.x(), d.y());
}

bool inEllipse(QPointF p, QPointF centre, qreal rx, qreal ry) {
    const QPointF d = p - centre;
    return (d.x() * d.x()) / (rx * rx) + (d.y() * d.y()) / (ry * ry) <= 1;
}

// A bone from a to b: a shaft with two round knobs at either end.
Mask boneBetween(QPointF a, QPointF b) {
    return [a, b](QPointF p) {
        const QPointF dir = (b - a) / std::hypot((b - a).x(), (b - a).y());
        const QPointF side(-dir.y(), dir.x());
        if (distanceToSegment(p, a, b) <= 1.5)
            return true;
        for (const QPointF end : {a - dir * 0.6, b + dir * 0.6})
            for (const qreal s : {-1.6, 1.6})
                if (inEllipse(p, end + side * s, 1.9, 1.9))
                    return true;
        return false;
    };
}

bool inSkull(QPointF p) {
    const bool jaw = std::abs(p.x() - 16) <= 5.6 && p.y() >= 14 && p.y() <= 22.8 &&
                     !(std::abs(p.x() - 16) > 4.6 && p.y() > 21.8);
    return inEllipse(p, QPointF(16, 11), 9.6, 8.6) || jaw;
}

bool inFeature(QPointF p) {
    const bool eyes = inEllipse(p, QPointF(12.2, 12), 2.4, 2.7) || inEllipse(p, QPointF(19.8, 12), 2.4, 2.7);
    const bool nose = p.y() >= 15 && p.y() <= 18 && std::abs(p.x() - 16) <= (p.y() - 14.5) * 0.6;
    const bool mouth = std::abs(p.y() - 19.5) <= 0.5 && std::abs(p.x() - 16) <= 4;
    const bool gaps = p.y() > 19 && p.y() < 22 && std::abs(std::fmod(p.x(), 2.5) - 1.25) <= 0.3 &&
                      std::abs(p.x() - 16) <= 4;
    return eyes || nose || mouth || gaps;
}

// Paints one shape over the canvas: a one-pixel dark outline around it, light pixels
// on its upper-left edge, shaded pixels on its lower-right edge and bone between.
void paintShape(Canvas& canvas, const Mask& mask) {
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (covers(mask, x, y)) {
                if (!covers(mask, x - 1, y) || !covers(mask, x, y - 1))
                    canvas[y][x] = boneLight;
                else if (!covers(mask, x + 1, y) || !covers(mask, x, y + 1))
                    canvas[y][x] = boneShade;
                else
                    canvas[y][x] = bone;
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (covers(mask, x + dx, y + dy))
                        canvas[y][x] = outline;
        }
}

void paintFeatures(Canvas& canvas) {
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (covers(inFeature, x, y))
                canvas[y][x] = outline;
}

// Turns the canvas into a palette image, numbering colours in the order they appear.
QImage toPaletteImage(const Canvas& canvas) {
    QVector<QRgb> table;
    for (const auto& row : canvas)
        for (const QRgb colour : row)
            if (!table.contains(colour))
                table.append(colour);
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorTable(table);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, uint(table.indexOf(canvas[y][x])));
    return image;
}

} // namespace

QImage icon() {
    Canvas canvas;
    for (auto& row : canvas)
        row.fill(clear);
    paintShape(canvas, boneBetween(QPointF(5.5, 19.5), QPointF(26.5, 29)));
    paintShape(canvas, boneBetween(QPointF(26.5, 19.5), QPointF(5.5, 29)));
    paintShape(canvas, inSkull);
    paintFeatures(canvas);
    return toPaletteImage(canvas);
}

} // namespace art
