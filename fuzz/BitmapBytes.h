// Builds Windows bitmap files byte by byte, so a seed can hold any header, depth and
// compression, and any field can later be given a value no paint program would store.
#pragma once

#include <QByteArray>
#include <QRgb>
#include <QtGlobal>

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace seeds {

struct Shape {
    quint32 headerSize = 40;
    qint32 width = 5;
    qint32 height = 3; // negative for top-down rows
    quint32 planes = 1;
    int bpp = 24;
    quint32 compression = 0;
    quint32 coloursUsed = 0;
    // Written after a 40-byte header when compression is BI_BITFIELDS, inside larger headers.
    std::array<quint32, 3> masks{};
    // The palette stored, when given; otherwise paletteEntries colours of a pattern.
    std::vector<QRgb> colours;
    // Colours stored; -1 stores as many as the header implies.
    int paletteEntries = -1;
    // Filler bytes between the palette and the pixels.
    int gap = 0;
    // Pixel bytes; unset gives uncompressed rows of a pattern.
    std::optional<QByteArray> pixels;
    // bfOffBits; unset points at the pixels.
    std::optional<quint32> offBits;
};

QByteArray encode(const Shape& shape);

// Each value's low byte, in order.
QByteArray bytes(std::initializer_list<int> values);
QByteArray u16(quint32 value);
QByteArray u32(quint32 value);

} // namespace seeds
