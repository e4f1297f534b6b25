#include "Frames.h"

#include "Shading.h"

#include <cmath>

namespace art {

namespace {

// Pixels of the ground colour are not drawn by the game.
constexpr QRgb frameGround = 0xff6d609e;
constexpr Rgb frameFill{19, 21, 22};
constexpr QRgb frameBlue = 0xff0083c3;
constexpr int outlineWidth = 3;

// Where the mid-height line runs outside the hexagon.
enum class LineSpan { RightOnly, BothSides };

// An elongated hexagon with pointed ends. The tips span two rows, lineRow and
// lineRow + 1, the same rows as the line that runs out from them.
struct Hexagon {
    int width, height;
    int leftTip, rightTip;
    int flatLeft, flatRight;
    int top, bottom;
    int lineRow;
    LineSpan line;
};

constexpr Hexagon banner{405, 42, 2, 342, 21, 325, 3, 40, 21, LineSpan::RightOnly};
constexpr Hexagon question{935, 78, 105, 819, 133, 790, 2, 75, 39, LineSpan::BothSides};
constexpr Hexagon slot{407, 43, 33, 372, 50, 355, 3, 40, 21, LineSpan::BothSides};

// One row of the hexagon: the run of its pixels and, at either end, how many of them
// belong to the outline.
struct Row {
    int left = 0;
    int right = -1;
    int leftEdge = 0;
    int rightEdge = 0;
    bool flatEdge = false;
};

// The slanted sides run from the tip rows to the top and bottom rows; a side that
// climbs `steps` rows over `run` pixels is outlined `outlineWidth` pixels across.
Row rowOf(const Hexagon& h, int y) {
    if (y < h.top || y > h.bottom)
        return {};
    const bool upper = y <= h.lineRow;
    const int steps = upper ? h.lineRow - h.top : h.bottom - h.lineRow - 1;
    const int d = upper ? h.lineRow - y : y - h.lineRow - 1;
    const auto shift = [&](int run) { return (run * d + steps / 2) / steps; };
    const auto edge = [&](int run) {
        return int(std::lround(outlineWidth * std::hypot(run, steps) / steps));
    };
    const int leftRun = h.flatLeft - h.leftTip;
    const int rightRun = h.rightTip - h.flatRight;
    return {h.leftTip + shift(leftRun), h.rightTip - shift(rightRun), edge(leftRun), edge(rightRun),
            y - h.top < outlineWidth || h.bottom - y < outlineWidth};
}

bool onLine(const Hexagon& h, int x, int y) {
    if (y != h.lineRow && y != h.lineRow + 1)
        return false;
    return x > h.rightTip || (h.line == LineSpan::BothSides && x < h.leftTip);
}

// Draws the hexagon pixel by pixel, without blending, so every pixel is either the
// ground, the outline or the fill; the fill runs from fillTop to fillBottom.
QImage drawFrame(const Hexagon& h, Rgb fillTop, Rgb fillBottom) {
    QImage image(h.width, h.height, QImage::Format_RGB32);
    for (int y = 0; y < h.height; ++y) {
        const float t = float(y - h.top) / float(h.bottom - h.top);
        const QRgb fill = toQRgb(mix(fillTop, fillBottom, t));
        const Row row = rowOf(h, y);
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < h.width; ++x) {
            if (x >= row.left && x <= row.right) {
                const bool outline =
                    row.flatEdge || x < row.left + row.leftEdge || x > row.right - row.rightEdge;
                pixels[x] = outline ? frameBlue : fill;
            } else {
                pixels[x] = onLine(h, x, y) ? frameBlue : frameGround;
            }
        }
    }
    return image;
}

} // namespace

QImage bannerFrame() {
    return drawFrame(banner, frameFill, frameFill);
}

QImage questionFrame() {
    return drawFrame(question, frameFill, frameFill);
}

QImage slotFrame() {
    return drawFrame(slot, frameFill, frameFill);
}

QImage answerSlot(SlotLook look) {
    switch (look) {
    case SlotLook::Chosen:
        return drawFrame(slot, {255, 184, 40}, {255, 136, 0});
    case SlotLook::Correct:
        return drawFrame(slot, {66, 222, 86}, {16, 178, 36});
    case SlotLook::Normal:
        break;
    }
    return drawFrame(slot, {32, 35, 38}, {8, 9, 10});
}

} // namespace art
