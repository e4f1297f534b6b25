#include "kit/BitmapReader.h"

#include "kit/BitmapFormat.h"
#include "kit/Error.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>

namespace kit {

namespace {

using namespace bmp;

// Limits that hold whatever the file claims; every size read from a file is checked against
// them (in 64-bit arithmetic) before anything is allocated.
constexpr qint64 kMaxSide = 32768;
constexpr qint64 kMaxPixels = qint64{64} << 20;
constexpr quint32 kMaxPaletteEntries = 256;
// A two-byte RLE run yields at most 255 pixels; twice that ratio leaves room for rows that
// end-of-line and delta codes leave to the background, and still ties the image size to the
// number of bytes the file really has.
constexpr qint64 kMaxRlePixelsPerByte = 256;

[[noreturn]] void throwInvalid() {
    throw Error(QString::fromLatin1(kNotValidText));
}
[[noreturn]] void throwReadError() {
    throw Error(QString::fromLatin1(kReadErrorText));
}

quint32 le16(const uchar* p) {
    return quint32(p[0]) | quint32(p[1]) << 8;
}
quint32 le32(const uchar* p) {
    return le16(p) | le16(p + kWordSize) << 16;
}
// A palette entry or a 24-bit pixel.
QRgb bgr(const uchar* p) {
    return qRgb(p[kRed], p[kGreen], p[kBlue]);
}

// One colour channel of a 16- or 32-bit pixel, scaled from its bit width to 0..255. A mask
// with gaps in it is taken from its lowest to its highest bit.
class Channel {
  public:
    explicit Channel(quint32 mask)
        : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), max_(mask ? mask >> shift_ : 1) {}

    int operator()(quint32 pixel) const {
        const quint64 value = (pixel & mask_) >> shift_;
        return max_ == 255 ? int(value) : int((value * 255 + max_ / 2) / max_);
    }

  private:
    quint32 mask_;
    int shift_;
    quint64 max_;
};

struct Masks {
    quint32 red = 0;
    quint32 green = 0;
    quint32 blue = 0;
};

// What the headers say about the pixels.
struct Layout {
    qint64 width = 0;
    qint64 height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    quint32 compression = kBiRgb;
    Masks masks;

    bool rle() const { return compression == kBiRle8 || compression == kBiRle4; }
    qint64 rowBytes() const { return paddedRowBytes(width, bitsPerPixel); }
};

// The headers as the file gives them, before any of it is checked.
struct Headers {
    quint32 offBits = 0;
    quint32 size = 0; // of the header after the file header
    quint32 planes = 0;
    quint32 coloursUsed = 0;
    Layout layout;

    bool core() const { return size == kCoreHeaderSize; }
};

using ColourTable = std::array<QRgb, 256>;

// The colours of a palette and where the pixels start after it.
struct Palette {
    ColourTable colours;
    qint64 pixelStart = 0;
};

// A whole file in memory.
struct Bytes {
    const uchar* data;
    qint64 size;
};

bool knownHeaderSize(quint32 size) {
    return std::ranges::find(kHeaderSizes, size) != kHeaderSizes.end();
}

bool validMasks(const Masks& m, int bitsPerPixel) {
    const quint32 limit = bitsPerPixel == 16 ? 0xFFFFu : 0xFFFFFFFFu;
    const auto fits = [limit](quint32 mask) { return mask != 0 && (mask & ~limit) == 0; };
    return fits(m.red) && fits(m.green) && fits(m.blue) && (m.red & m.green) == 0 && (m.red & m.blue) == 0 &&
           (m.green & m.blue) == 0;
}

// Paints one row of uncompressed pixels into `out`.
void decodeRow(const uchar* src, QRgb* out, const Layout& layout, const ColourTable& colours,
               const std::array<Channel, 3>& channels) {
    const qint64 width = layout.width;
    const auto fromMasks = [&channels](quint32 pixel) {
        return qRgb(channels[0](pixel), channels[1](pixel), channels[2](pixel));
    };
    switch (layout.bitsPerPixel) {
    case 1:
        for (qint64 x = 0; x < width; ++x)
            out[x] = colours[(src[x >> 3] >> (7 - (x & 7))) & 1];
        break;
    case 4:
        for (qint64 x = 0; x < width; ++x)
            out[x] = colours[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
        break;
    case 8:
        for (qint64 x = 0; x < width; ++x)
            out[x] = colours[src[x]];
        break;
    case 16:
        for (qint64 x = 0; x < width; ++x)
            out[x] = fromMasks(le16(src + kWordSize * x));
        break;
    case 24: {
        // Four bytes read at once hold the pixel's blue, green and red in the order of an
        // opaque QRgb, the fourth byte overwritten by the alpha. The last pixel of a row may
        // have nothing after it and is read byte by byte.
        qint64 x = 0;
        for (; x + 1 < width; ++x)
            out[x] = qFromLittleEndian<quint32>(src + kRgbTripleSize * x) | 0xff000000u;
        if (x < width)
            out[x] = bgr(src + kRgbTripleSize * x);
        break;
    }
    case 32:
        for (qint64 x = 0; x < width; ++x)
            out[x] = fromMasks(le32(src + kDwordSize * x));
        break;
    }
}

// Decodes BI_RLE8 or BI_RLE4 data. The data ending before its end-of-bitmap code leaves the
// pixels not yet drawn black, as do end-of-line and delta codes; runs past the right edge are
// clipped rather than wrapped. Every code consumes at least two bytes and draws at most 255
// pixels, so the work is bounded by the size of the data.
void decodeRle(const uchar* p, const uchar* end, QImage& image, const ColourTable& colours, bool fourBit) {
    const int width = image.width();
    const int height = image.height();
    int x = 0;
    int row = 0;
    const auto put = [&](QRgb* line, int index) {
        if (x < width)
            line[x++] = colours[index];
    };
    while (end - p >= 2 && row < height) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(height - 1 - row));
        const int count = p[0];
        const int value = p[1];
        p += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(line, fourBit ? ((i & 1) ? value & 0xF : value >> 4) : value);
            continue;
        }
        switch (value) {
        case 0:
            x = 0;
            ++row;
            break;
        case 1:
            return;
        case 2:
            if (end - p < 2)
                return;
            x = std::min(x + p[0], width);
            row += p[1];
            p += 2;
            break;
        default: {
            const qint64 bytes = fourBit ? (value + 1) / 2 : value;
            const qint64 available = std::min<qint64>(bytes, end - p);
            for (int i = 0; i < value; ++i) {
                const qint64 at = fourBit ? i / 2 : i;
                if (at >= available)
                    return;
                put(line, fourBit ? ((i & 1) ? p[at] & 0xF : p[at] >> 4) : p[at]);
            }
            // Absolute runs are padded to a 16-bit boundary.
            p += std::min<qint64>(bytes + (bytes & 1), end - p);
            break;
        }
        }
    }
}

// The signature, the file header and the header after it, checked only for being in the file
// and of a known size.
Headers readHeaders(const Bytes& file) {
    if (file.size < kBfType + kWordSize)
        throwReadError();
    if (le16(file.data + kBfType) != kSignature)
        throwInvalid();
    if (file.size < kFileHeaderSize + kBiSize + kDwordSize)
        throwReadError();
    Headers headers;
    headers.offBits = le32(file.data + kBfOffBits);
    headers.size = le32(file.data + kFileHeaderSize + kBiSize);
    if (!knownHeaderSize(headers.size))
        throwInvalid();
    if (file.size < kFileHeaderSize + qint64{headers.size})
        throwReadError();

    const uchar* header = file.data + kFileHeaderSize;
    Layout& layout = headers.layout;
    if (headers.core()) {
        layout.width = le16(header + kBcWidth);
        layout.height = le16(header + kBcHeight);
        headers.planes = le16(header + kBcPlanes);
        layout.bitsPerPixel = int(le16(header + kBcBitCount));
        return headers;
    }
    layout.width = qint32(le32(header + kBiWidth));
    const qint64 height = qint32(le32(header + kBiHeight));
    layout.topDown = height < 0;
    layout.height = layout.topDown ? -height : height;
    headers.planes = le16(header + kBiPlanes);
    layout.bitsPerPixel = int(le16(header + kBiBitCount));
    layout.compression = le32(header + kBiCompression);
    headers.coloursUsed = le32(header + kBiClrUsed);
    return headers;
}

bool decodable(const Headers& headers) {
    const Layout& layout = headers.layout;
    const int bpp = layout.bitsPerPixel;
    switch (layout.compression) {
    case kBiRgb:
        return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || (!headers.core() && (bpp == 16 || bpp == 32));
    case kBiRle8:
        return bpp == 8 && !layout.topDown;
    case kBiRle4:
        return bpp == 4 && !layout.topDown;
    case kBiBitFields:
        return bpp == 16 || bpp == 32;
    default:
        return false;
    }
}

// A depth and compression the reader decodes, in sizes within its limits.
void checkFormat(const Headers& headers) {
    const Layout& layout = headers.layout;
    if (!decodable(headers) || headers.planes != 1 || layout.width <= 0 || layout.width > kMaxSide ||
        layout.height <= 0 || layout.height > kMaxSide || layout.width * layout.height > kMaxPixels ||
        headers.coloursUsed > kMaxPaletteEntries)
        throwInvalid();
}

// The palette follows the header and the colour masks stored after a BITMAPINFOHEADER.
qint64 paletteStart(const Headers& headers) {
    const bool masksAfterHeader =
        headers.layout.compression == kBiBitFields && headers.size == kInfoHeaderSize;
    return kFileHeaderSize + qint64{headers.size} + (masksAfterHeader ? kMasksSize : 0);
}

// The masks of BI_BITFIELDS, or the fixed ones of 16 and 32 bits without it.
Masks readMasks(const Bytes& file, const Headers& headers) {
    const int bpp = headers.layout.bitsPerPixel;
    if (headers.layout.compression != kBiBitFields) {
        if (bpp == 16)
            return {0x7C00, 0x03E0, 0x001F};
        if (bpp == 32)
            return {0xFF0000, 0xFF00, 0xFF};
        return {};
    }
    if (file.size < paletteStart(headers))
        throwReadError();
    const uchar* header = file.data + kFileHeaderSize;
    const Masks masks{le32(header + kBiRedMask), le32(header + kBiGreenMask), le32(header + kBiBlueMask)};
    if (!validMasks(masks, bpp))
        throwInvalid();
    return masks;
}

// Images of up to 8 bits have a palette of 2^bpp colours unless the header gives a count;
// deeper ones may carry an optional palette that is skipped.
Palette readPalette(const Bytes& file, const Headers& headers) {
    const int bpp = headers.layout.bitsPerPixel;
    const qint64 entrySize = headers.core() ? kRgbTripleSize : kRgbQuadSize;
    const qint64 start = paletteStart(headers);
    qint64 entries = bpp <= 8 && headers.coloursUsed == 0 ? qint64{1} << bpp : headers.coloursUsed;
    const qint64 end = start + entries * entrySize;

    // Where the pixels start: bfOffBits, except that an unset (0) one or one pointing into the
    // headers cannot be meant, so the pixels are taken to follow the palette, as common readers
    // do. One pointing into the palette means the writer stored fewer colours than the header
    // implies; the missing ones read as black.
    Palette palette;
    palette.pixelStart = headers.offBits;
    if (headers.offBits == 0 || headers.offBits < start) {
        palette.pixelStart = end;
    } else if (headers.offBits < end) {
        entries = (headers.offBits - start) / entrySize;
    }
    if (file.size < start + entries * entrySize)
        throwReadError();

    palette.colours.fill(qRgb(0, 0, 0));
    if (bpp <= 8) {
        for (qint64 i = 0; i < entries; ++i)
            palette.colours[i] = bgr(file.data + start + i * entrySize);
    }
    return palette;
}

// Uncompressed pixels must all be in the file; RLE data must at least exist and be long enough
// for the image size, while data that ends early leaves the rest black.
void checkPixelsInFile(const Bytes& file, const Layout& layout, qint64 pixelStart) {
    if (layout.rle()) {
        const qint64 bytesNeeded =
            (layout.width * layout.height + kMaxRlePixelsPerByte - 1) / kMaxRlePixelsPerByte;
        if (pixelStart >= file.size || bytesNeeded > file.size - pixelStart)
            throwReadError();
    } else if (pixelStart > file.size || layout.rowBytes() * layout.height > file.size - pixelStart) {
        throwReadError();
    }
}

void decodeRows(const uchar* pixels, QImage& image, const Layout& layout, const ColourTable& colours) {
    const std::array<Channel, 3> channels{Channel(layout.masks.red), Channel(layout.masks.green),
                                          Channel(layout.masks.blue)};
    const qint64 rowBytes = layout.rowBytes();
    for (qint64 row = 0; row < layout.height; ++row) {
        const qint64 y = layout.topDown ? row : layout.height - 1 - row;
        decodeRow(pixels + row * rowBytes, reinterpret_cast<QRgb*>(image.scanLine(int(y))), layout, colours,
                  channels);
    }
}

QImage decodePixels(const Bytes& file, const Layout& layout, const Palette& palette) {
    // QImage gives a null image when the memory for the pixels cannot be had.
    QImage image(int(layout.width), int(layout.height), QImage::Format_RGB32);
    if (image.isNull())
        throwInvalid();
    const uchar* pixels = file.data + palette.pixelStart;
    if (layout.rle()) {
        image.fill(qRgb(0, 0, 0));
        decodeRle(pixels, file.data + file.size, image, palette.colours, layout.compression == kBiRle4);
    } else {
        decodeRows(pixels, image, layout, palette.colours);
    }
    return image;
}

} // namespace

QImage decodeBitmap(QByteArrayView bytes) {
    const Bytes file{reinterpret_cast<const uchar*>(bytes.data()), bytes.size()};
    Headers headers = readHeaders(file);
    checkFormat(headers);
    headers.layout.masks = readMasks(file, headers);
    const Palette palette = readPalette(file, headers);
    checkPixelsInFile(file, headers.layout, palette.pixelStart);
    return decodePixels(file, headers.layout, palette);
}

} // namespace kit
