// A QR code of a web address: its grid of modules, drawn crisp at any scale
// for phones to read from across a room.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace hall {

class QrCode {
  public:
    // Encodes `text` as UTF-8 bytes at error correction level M (a code that
    // still reads with 15% of it smudged or glared); empty when it does not fit
    // in a QR code or the encoder fails.
    explicit QrCode(const QString& text);

    bool empty() const { return width_ == 0; }
    // Modules along a side, without the quiet zone.
    int width() const { return width_; }
    bool dark(int x, int y) const { return dark_[std::size_t(y * width_ + x)]; }

    // Draws the code and a white quiet zone of four modules around it, as a
    // square as large as fits in `box`, centred. Every module edge falls on a
    // whole device pixel, so no module blurs and none leaves a seam, whatever
    // the painter's scale. Draws nothing when empty.
    void paint(QPainter& painter, QRectF box) const;

  private:
    int width_ = 0;
    std::vector<bool> dark_; // row by row
};

} // namespace hall
