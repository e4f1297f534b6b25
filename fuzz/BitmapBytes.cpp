/*
 * Turns a Shape into the bytes of a bitmap file: file header, info or core header, palette, gap,
 * pixels. encode() builds the pixels first, since the info header stores their size, and fills in
 * the file header last, when the lengths of the other parts are known. Header fields are written
 * at fixed offsets into zeroed buffers, so a field not set stays zero.
 */
#include "fuzz/BitmapBytes.h"

#include "kit/BitmapFormat.h"

#include <cstdlib>

namespace seeds {

namespace {

using namespace kit::bmp;

// Writes `value` over the bytes at `at`.
void put(QByteArray& out, int at, const QByteArray& value) {
    // Replaces as many bytes as value holds, so the length and later offsets stay as they were
    // while the field lies inside the buffer.
    out.replace(at, value.size(), value);
}

QByteArray coreHeader(const Shape& s) {
    QByteArray h(qsizetype(kCoreHeaderSize), '\0');
    put(h, kBcSize, u32(kCoreHeaderSize));
    put(h, kBcWidth, u16(quint32(s.width)));
    put(h, kBcHeight, u16(quint32(s.height)));
    put(h, kBcPlanes, u16(s.planes));
    put(h, kBcBitCount, u16(quint32(s.bpp)));
    return h;
}

// A BITMAPINFOHEADER or a larger one; the masks go inside a larger one, and after a
// BITMAPINFOHEADER when the compression is BI_BITFIELDS.
QByteArray infoHeader(const Shape& s, qsizetype pixelBytes) {
    const bool masksAfter = s.headerSize == kInfoHeaderSize && s.compression == kBiBitFields;
    QByteArray h(qsizetype(s.headerSize) + (masksAfter ? kMasksSize : 0), '\0');
    put(h, kBiSize, u32(s.headerSize));
    put(h, kBiWidth, u32(quint32(s.width)));
    put(h, kBiHeight, u32(quint32(s.height)));
    put(h, kBiPlanes, u16(s.planes));
    put(h, kBiBitCount, u16(quint32(s.bpp)));
    put(h, kBiCompression, u32(s.compression));
    put(h, kBiSizeImage, u32(quint32(pixelBytes)));
    put(h, kBiXPelsPerMeter, u32(kPixelsPerMetre));
    put(h, kBiYPelsPerMeter, u32(kPixelsPerMetre));
    put(h, kBiClrUsed, u32(s.coloursUsed));
    // In a plain 40-byte header the mask offsets lie past the end, and writing there would
    // lengthen it.
    if (s.headerSize > kInfoHeaderSize || masksAfter) {
        put(h, kBiRedMask, u32(s.masks[0]));
        put(h, kBiGreenMask, u32(s.masks[1]));
        put(h, kBiBlueMask, u32(s.masks[2]));
    }
    return h;
}

std::vector<QRgb> paletteColours(const Shape& s) {
    if (!s.colours.empty())
        return s.colours;
    // The implied count at 8 bits is 256, or 16 when coloursUsed is 16; above 8 bits it is 0. A
    // paletteEntries of 0 or more overrides it, so the palette stored can disagree with the
    // header.
    const int implied = s.bpp > 8 ? 0 : s.coloursUsed != 0 ? int(s.coloursUsed) : 1 << s.bpp;
    const int count = s.paletteEntries >= 0 ? s.paletteEntries : implied;
    std::vector<QRgb> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(qRgb(i * 13, i * 97, i * 53));
    return colours;
}

QByteArray palette(const Shape& s) {
    const std::vector<QRgb> colours = paletteColours(s);
    // Core headers go with three-byte entries; the others have a fourth byte, which stays zero.
    const int entrySize = s.headerSize == kCoreHeaderSize ? kRgbTripleSize : kRgbQuadSize;
    QByteArray out(qsizetype(colours.size()) * entrySize, '\0');
    for (std::size_t i = 0; i < colours.size(); ++i) {
        char* entry = out.data() + i * entrySize;
        entry[kBlue] = char(qBlue(colours[i]));
        entry[kGreen] = char(qGreen(colours[i]));
        entry[kRed] = char(qRed(colours[i]));
    }
    return out;
}

// Rows padded to four bytes and filled with a pattern that touches every bit.
QByteArray patternRows(const Shape& s) {
    const qsizetype rowBytes = paddedRowBytes(s.width, s.bpp);
    // A negative height only flips the row order, so the row count is its absolute value.
    QByteArray out(rowBytes * std::abs(s.height), '\0');
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = char(i * 29 + 7);
    return out;
}

} // namespace

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(char(v & 0xFF));
    return out;
}

QByteArray u16(quint32 value) {
    return bytes({int(value), int(value >> 8)});
}

QByteArray u32(quint32 value) {
    // Low half first, and u16 puts the low byte first: 0x12345678 becomes 78 56 34 12.
    return u16(value) + u16(value >> 16);
}

QByteArray encode(const Shape& s) {
    // The default Shape gets three rows of 15 bytes padded to 16, so 48 pixel bytes and a file of
    // 14 + 40 + 48 = 102 bytes.
    const QByteArray pixels = s.pixels ? *s.pixels : patternRows(s);
    const QByteArray header = s.headerSize == kCoreHeaderSize ? coreHeader(s) : infoHeader(s, pixels.size());
    const QByteArray headers = header + palette(s) + QByteArray(s.gap, '\x55');
    QByteArray fileHeader(kFileHeaderSize, '\0');
    put(fileHeader, kBfType, u16(kSignature));
    put(fileHeader, kBfSize, u32(quint32(kFileHeaderSize + headers.size() + pixels.size())));
    // Without an override the offset counts the gap too, so it lands on the first pixel byte.
    put(fileHeader, kBfOffBits, u32(s.offBits.value_or(quint32(kFileHeaderSize + headers.size()))));
    return fileHeader + headers + pixels;
}

} // namespace seeds
