#include "hall/QrCode.h"

#include <QPainter>
#include <QTransform>
#include <cmath>
#include <memory>
#include <qrencode.h>

namespace hall {

namespace {

// Readers need this many light modules around the code to find it.
constexpr int kQuietModules = 4;

struct FreeCode {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

// The device pixel edge of module line `line` of a grid starting at `origin`
// with modules `module` device pixels wide.
int edge(qreal origin, qreal module, int line) {
    return int(std::lround(origin + module * line));
}

} // namespace

QrCode::QrCode(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // Given as data with its length, the text may hold any byte.
    const std::unique_ptr<QRcode, FreeCode> code(QRcode_encodeData(
        int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_M));
    if (!code)
        return;
    width_ = code->width;
    dark_.resize(std::size_t(width_) * std::size_t(width_));
    // Bit 0 of each of the encoder's bytes tells a dark module.
    for (std::size_t i = 0; i < dark_.size(); ++i)
        dark_[i] = (code->data[i] & 1) != 0;
}

void QrCode::paint(QPainter& painter, QRectF box) const {
    if (empty())
        return;
    // Laid out in device pixels, where the edges are rounded.
    const QTransform device = painter.deviceTransform();
    const QRectF deviceBox = device.mapRect(box);
    const qreal side = std::min(deviceBox.width(), deviceBox.height());
    const int modules = width_ + 2 * kQuietModules;
    const qreal module = side / modules;
    const QPointF origin = deviceBox.center() - QPointF(side, side) / 2;

    painter.save();
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    const auto x = [&](int column) { return edge(origin.x(), module, column); };
    const auto y = [&](int row) { return edge(origin.y(), module, row); };
    painter.fillRect(x(0), y(0), x(modules) - x(0), y(modules) - y(0), Qt::white);
    // One rectangle a run of dark modules in a row.
    for (int row = 0; row < width_; ++row) {
        for (int column = 0; column < width_;) {
            if (!dark(column, row)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < width_ && dark(column, row))
                ++column;
            const int top = y(kQuietModules + row);
            const int left = x(kQuietModules + start);
            painter.fillRect(left, top, x(kQuietModules + column) - left, y(kQuietModules + row + 1) - top,
                             Qt::black);
        }
    }
    painter.restore();
}

} // namespace hall
