/*
 * Builds a complete bitmap file in memory and writes it out in one go. The headers are filled in
 * by offset inside a zeroed block, and the pixel rows are then appended behind them. Sizes are
 * worked out first because the headers record them ahead of the pixels.
 */
#include "BmpWriter.h"

#include "kit/BitmapFormat.h"

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <stdexcept>

namespace art {

namespace {

using namespace kit::bmp;

// Every picture is written uncompressed, three bytes a pixel.
constexpr int kBitsPerPixel = 24;

// Fields are written into headers already sized and zeroed, at their offsets.
void putU16(QByteArray& out, int at, std::uint16_t value) {
    // Low byte first, as the format demands: 0x1234 is stored as 34 12. putU32 builds on this by
    // storing its low half first.
    out[at] = char(value & 0xff);
    out[at + 1] = char(value >> 8);
}

void putU32(QByteArray& out, int at, std::uint32_t value) {
    putU16(out, at, std::uint16_t(value & 0xffff));
    putU16(out, at + kWordSize, std::uint16_t(value >> 16));
}

} // namespace

void writeBmp(const QImage& image, const QString& path) {
    // The conversion gives four bytes a pixel whatever the source format, which is what allows
    // each scan line to be read as QRgb below.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    // Rows are padded to four bytes: 405 pixels take 1215 bytes, so the row is 1216 long.
    const int rowSize = int(paddedRowBytes(width, kBitsPerPixel));
    const std::uint32_t pixelBytes = std::uint32_t(rowSize) * std::uint32_t(height);
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

    QByteArray out(qsizetype(offset), '\0');
    out.reserve(int(offset + pixelBytes));
    putU16(out, kBfType, kSignature);
    putU32(out, kBfSize, offset + pixelBytes);
    putU32(out, kBfOffBits, offset);

    const int info = kFileHeaderSize;
    putU32(out, info + kBiSize, kInfoHeaderSize);
    putU32(out, info + kBiWidth, std::uint32_t(width));
    putU32(out, info + kBiHeight, std::uint32_t(height));
    putU16(out, info + kBiPlanes, 1);
    putU16(out, info + kBiBitCount, kBitsPerPixel);
    putU32(out, info + kBiCompression, kBiRgb);
    putU32(out, info + kBiSizeImage, pixelBytes);
    putU32(out, info + kBiXPelsPerMeter, kPixelsPerMetre);
    putU32(out, info + kBiYPelsPerMeter, kPixelsPerMetre);

    // A positive height in the header means the bottom row is stored first, hence the downward
    // count.
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
        }
        // Fills the row up to rowSize; nothing is added when the pixels already end on a four-byte
        // boundary.
        out.append(rowSize - width * kRgbTripleSize, '\0');
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace art
