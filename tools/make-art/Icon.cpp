#include "Icon.h"

#include <QPointF>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace art {

namespace {

// The shapes are laid out on a 32-unit square; larger icons draw the same shapes
// at their own resolution, with outlines and edge lights that grow with them.
constexpr int designSize = 32;

constexpr QRgb clear = 0x00000000;
constexpr QRgb outline = 0xff2a1e14;
constexpr QRgb boneLight = 0xfffffad2;
constexpr QRgb bone = 0xfff0e4a0;
constexpr QRgb boneShade = 0xffc8b46e;

// A shape, asked about points in design units.
using Mask = std::function<bool(QPointF)>;

class Canvas {
  public:
    explicit Canvas(int size) : size_(size), pixels_(std::size_t(size) * size, clear) {}
    int size() const { return size_; }
    QRgb& at(int x, int y) { return pixels_[std::size_t(y) * size_ + x]; }
    QRgb at(int x, int y) const { return pixels_[std::size_t(y) * size_ + x]; }

  private:
    int size_;
    std::vector<QRgb> pixels_;
};

// Which pixel centres a shape covers, over the canvas and a margin around it wide
// enough for every neighbour that painting looks at.
class Coverage {
  public:
    Coverage(const Mask& mask, int size, int margin) : margin_(margin), side_(size + 2 * margin) {
        const qreal unitsPerPixel = qreal(designSize) / size;
        covered_.resize(std::size_t(side_) * side_);
        for (int y = -margin; y < size + margin; ++y)
            for (int x = -margin; x < size + margin; ++x)
                covered_[index(x, y)] = mask(QPointF((x + 0.5) * unitsPerPixel, (y + 0.5) * unitsPerPixel));
    }
    bool at(int x, int y) const { return covered_[index(x, y)]; }

  private:
    std::size_t index(int x, int y) const { return std::size_t(y + margin_) * side_ + (x + margin_); }

    int margin_;
    int side_;
    std::vector<bool> covered_;
};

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

// Paints one shape over the canvas: a dark outline `band` pixels wide around it,
// light pixels along its upper-left edge, shaded pixels along its lower-right edge
// and bone between.
void paintShape(Canvas& canvas, const Mask& mask, int band) {
    const Coverage shape(mask, canvas.size(), band);
    const auto edgeWithin = [&](int x, int y, int dx, int dy) {
        for (int step = 1; step <= band; ++step)
            if (!shape.at(x + dx * step, y + dy * step))
                return true;
        return false;
    };
    const auto nearShape = [&](int x, int y) {
        for (int dy = -band; dy <= band; ++dy)
            for (int dx = -band; dx <= band; ++dx)
                if (shape.at(x + dx, y + dy))
                    return true;
        return false;
    };
    for (int y = 0; y < canvas.size(); ++y)
        for (int x = 0; x < canvas.size(); ++x) {
            if (shape.at(x, y)) {
                if (edgeWithin(x, y, -1, 0) || edgeWithin(x, y, 0, -1))
                    canvas.at(x, y) = boneLight;
                else if (edgeWithin(x, y, 1, 0) || edgeWithin(x, y, 0, 1))
                    canvas.at(x, y) = boneShade;
                else
                    canvas.at(x, y) = bone;
            } else if (nearShape(x, y)) {
                canvas.at(x, y) = outline;
            }
        }
}

void paintFeatures(Canvas& canvas) {
    const Coverage features(inFeature, canvas.size(), 0);
    for (int y = 0; y < canvas.size(); ++y)
        for (int x = 0; x < canvas.size(); ++x)
            if (features.at(x, y))
                canvas.at(x, y) = outline;
}

// Turns the canvas into a palette image, numbering colours in the order they appear.
QImage toPaletteImage(const Canvas& canvas) {
    const int size = canvas.size();
    QVector<QRgb> table;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (!table.contains(canvas.at(x, y)))
                table.append(canvas.at(x, y));
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorTable(table);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, uint(table.indexOf(canvas.at(x, y))));
    return image;
}

} // namespace

QImage icon(int size) {
    Canvas canvas(size);
    const int band = std::max(1, size / designSize);
    paintShape(canvas, boneBetween(QPointF(5.5, 19.5), QPointF(26.5, 29)), band);
    paintShape(canvas, boneBetween(QPointF(26.5, 19.5), QPointF(5.5, 29)), band);
    paintShape(canvas, inSkull, band);
    paintFeatures(canvas);
    return toPaletteImage(canvas);
}

} // namespace art
