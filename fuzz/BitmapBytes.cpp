#include "fuzz/BitmapBytes.h"

#include <cstdlib>

namespace seeds {

namespace {

constexpr quint32 kCoreHeaderSize = 12;
constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kBitFields = 3;

QByteArray header(const Shape& s, qsizetype pixelBytes) {
    if (s.headerSize == kCoreHeaderSize)
        return u32(kCoreHeaderSize) + u16(quint32(s.width)) + u16(quint32(s.height)) + u16(1) +
               u16(quint32(s.bpp));
    QByteArray h = u32(s.headerSize) + u32(quint32(s.width)) + u32(quint32(s.height)) + u16(1) +
                   u16(quint32(s.bpp)) + u32(s.compression) + u32(quint32(pixelBytes)) + u32(2835) +
                   u32(2835) + u32(s.coloursUsed) + u32(0);
    const QByteArray masks = u32(s.masks[0]) + u32(s.masks[1]) + u32(s.masks[2]);
    if (s.headerSize > kInfoHeaderSize)
        h += masks;
    h.append(QByteArray(qsizetype(s.headerSize) - h.size(), '\0'));
    if (s.headerSize == kInfoHeaderSize && s.compression == kBitFields)
        h += masks;
    return h;
}

QByteArray palette(const Shape& s) {
    const int implied = s.bpp > 8 ? 0 : s.coloursUsed != 0 ? int(s.coloursUsed) : 1 << s.bpp;
    const int count = s.paletteEntries >= 0 ? s.paletteEntries : implied;
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        out += bytes({i * 53, i * 97, i * 13});
        if (s.headerSize != kCoreHeaderSize)
            out.append('\0');
    }
    return out;
}

// Rows padded to four bytes and filled with a pattern that touches every bit.
QByteArray patternRows(const Shape& s) {
    const qsizetype rowBytes = (qsizetype(s.width) * s.bpp + 31) / 32 * 4;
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
    return u16(value) + u16(value >> 16);
}

QByteArray encode(const Shape& s) {
    const QByteArray pixels = s.pixels.isEmpty() ? patternRows(s) : s.pixels;
    const QByteArray headers = header(s, pixels.size()) + palette(s) + QByteArray(s.gap, '\x55');
    const quint32 offBits = s.offBits.value_or(quint32(14 + headers.size()));
    return "BM" + u32(quint32(14 + headers.size() + pixels.size())) + u32(0) + u32(offBits) + headers +
           pixels;
}

} // namespace seeds
