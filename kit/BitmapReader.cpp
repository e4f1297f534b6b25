#include "kit/BitmapReader.h"

#include "kit/Error.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

// Limits that hold whatever the file claims; every size read from a file is checked against
// them (in 64-bit arithmetic) before anything is allocated.
constexpr qint64 kMaxSide = 32768;
constexpr qint64 kMaxPixels = qint64{64} << 20;
constexpr qint64 kMaxFileSize = qint64{256} << 20;
constexpr quint32 kMaxPaletteEntries = 256;
// A two-byte RLE run yields at most 255 pixels; twice that ratio leaves room for rows that
// end-of-line and delta codes leave to the background, and still ties the image size to the
// number of bytes the file really has.
constexpr qint64 kMaxRlePixelsPerByte = 256;

constexpr qint64 kFileHeaderSize = 14;
constexpr quint32 kCoreHeaderSize = 12;
constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kV2HeaderSize = 52;

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

[[noreturn]] void throwInvalid() {
    throw Error(QStringLiteral("Bitmap image is not valid"));
}
[[noreturn]] void throwReadError() {
    throw Error(QStringLiteral("Stream read error"));
}

quint32 le16(const uchar* p) {
    return quint32(p[0]) | quint32(p[1]) << 8;
}
quint32 le32(const uchar* p) {
    return le16(p) | le16(p + 2) << 16;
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
    quint32 compression = Rgb;
    Masks masks;
};

using ColourTable = std::array<QRgb, 256>;

bool knownHeaderSize(quint32 size) {
    switch (size) {
    case kCoreHeaderSize:
    case kInfoHeaderSize:
    case kV2HeaderSize:
    case 56:
    case 108:
    case 124:
        return true;
    default:
        return false;
    }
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
            out[x] = fromMasks(le16(src + 2 * x));
        break;
    case 24:
        for (qint64 x = 0; x < width; ++x)
            out[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        break;
    case 32:
        for (qint64 x = 0; x < width; ++x)
            out[x] = fromMasks(le32(src + 4 * x));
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

QString systemReason(int error) {
    QString reason = QString::fromLocal8Bit(std::generic_category().message(error).c_str());
    while (!reason.isEmpty() && (reason.back() == u'.' || reason.back().isSpace()))
        reason.chop(1);
    return reason;
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { ::close(fd_); }

    int get() const { return fd_; }

  private:
    int fd_;
};

} // namespace

QImage decodeBitmap(QByteArrayView file) {
    const auto* data = reinterpret_cast<const uchar*>(file.data());
    const qint64 size = file.size();

    if (size < 2)
        throwReadError();
    if (data[0] != 'B' || data[1] != 'M')
        throwInvalid();
    if (size < kFileHeaderSize + 4)
        throwReadError();
    const quint32 offBits = le32(data + 10);
    const quint32 headerSize = le32(data + 14);
    if (!knownHeaderSize(headerSize))
        throwInvalid();
    if (size < kFileHeaderSize + headerSize)
        throwReadError();

    const uchar* header = data + kFileHeaderSize;
    const bool core = headerSize == kCoreHeaderSize;
    Layout layout;
    quint32 planes = 0;
    quint32 coloursUsed = 0;
    if (core) {
        layout.width = le16(header + 4);
        layout.height = le16(header + 6);
        planes = le16(header + 8);
        layout.bitsPerPixel = int(le16(header + 10));
    } else {
        layout.width = qint32(le32(header + 4));
        const qint64 height = qint32(le32(header + 8));
        layout.topDown = height < 0;
        layout.height = layout.topDown ? -height : height;
        planes = le16(header + 12);
        layout.bitsPerPixel = int(le16(header + 14));
        layout.compression = le32(header + 16);
        coloursUsed = le32(header + 32);
    }

    const int bpp = layout.bitsPerPixel;
    bool knownFormat = false;
    switch (layout.compression) {
    case Rgb:
        knownFormat = bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || (!core && (bpp == 16 || bpp == 32));
        break;
    case Rle8:
        knownFormat = bpp == 8 && !layout.topDown;
        break;
    case Rle4:
        knownFormat = bpp == 4 && !layout.topDown;
        break;
    case BitFields:
        knownFormat = bpp == 16 || bpp == 32;
        break;
    }
    if (!knownFormat || planes != 1 || layout.width <= 0 || layout.width > kMaxSide || layout.height <= 0 ||
        layout.height > kMaxSide || layout.width * layout.height > kMaxPixels ||
        coloursUsed > kMaxPaletteEntries)
        throwInvalid();

    // The colour masks follow a 40-byte header and are part of every larger one.
    qint64 paletteStart = kFileHeaderSize + headerSize;
    if (layout.compression == BitFields) {
        const uchar* masks = header + kInfoHeaderSize;
        if (headerSize == kInfoHeaderSize) {
            paletteStart += 12;
            if (size < paletteStart)
                throwReadError();
        }
        layout.masks = {le32(masks), le32(masks + 4), le32(masks + 8)};
        if (!validMasks(layout.masks, bpp))
            throwInvalid();
    } else if (bpp == 16) {
        layout.masks = {0x7C00, 0x03E0, 0x001F};
    } else if (bpp == 32) {
        layout.masks = {0xFF0000, 0xFF00, 0xFF};
    }

    // Images of up to 8 bits have a palette of 2^bpp colours unless the header gives a count;
    // deeper ones may carry an optional palette that is skipped.
    const qint64 entrySize = core ? 3 : 4;
    qint64 paletteEntries = bpp <= 8 && coloursUsed == 0 ? qint64{1} << bpp : coloursUsed;
    const qint64 paletteEnd = paletteStart + paletteEntries * entrySize;

    // Where the pixels start: bfOffBits, except that an unset (0) one or one pointing into the
    // headers cannot be meant, so the pixels are taken to follow the palette, as common readers
    // do. One pointing into the palette means the writer stored fewer colours than the header
    // implies; the missing ones read as black.
    qint64 pixelStart = offBits;
    if (offBits == 0 || offBits < paletteStart) {
        pixelStart = paletteEnd;
    } else if (offBits < paletteEnd) {
        paletteEntries = (offBits - paletteStart) / entrySize;
    }
    if (size < paletteStart + paletteEntries * entrySize)
        throwReadError();

    ColourTable colours;
    colours.fill(qRgb(0, 0, 0));
    if (bpp <= 8) {
        for (qint64 i = 0; i < paletteEntries; ++i) {
            const uchar* entry = data + paletteStart + i * entrySize;
            colours[i] = qRgb(entry[2], entry[1], entry[0]);
        }
    }

    // Uncompressed pixels must all be in the file; RLE data must at least exist and be long
    // enough for the image size, while data that ends early leaves the rest black.
    const bool rle = layout.compression == Rle8 || layout.compression == Rle4;
    const qint64 rowBytes = (layout.width * bpp + 31) / 32 * 4;
    if (rle) {
        const qint64 bytesNeeded =
            (layout.width * layout.height + kMaxRlePixelsPerByte - 1) / kMaxRlePixelsPerByte;
        if (pixelStart >= size || bytesNeeded > size - pixelStart)
            throwReadError();
    } else if (pixelStart > size || rowBytes * layout.height > size - pixelStart) {
        throwReadError();
    }

    // QImage gives a null image when the memory for the pixels cannot be had.
    QImage image(int(layout.width), int(layout.height), QImage::Format_RGB32);
    if (image.isNull())
        throwInvalid();

    if (rle) {
        image.fill(qRgb(0, 0, 0));
        decodeRle(data + pixelStart, data + size, image, colours, layout.compression == Rle4);
        return image;
    }

    const std::array<Channel, 3> channels{Channel(layout.masks.red), Channel(layout.masks.green),
                                          Channel(layout.masks.blue)};
    for (qint64 row = 0; row < layout.height; ++row) {
        const qint64 y = layout.topDown ? row : layout.height - 1 - row;
        decodeRow(data + pixelStart + row * rowBytes, reinterpret_cast<QRgb*>(image.scanLine(int(y))), layout,
                  colours, channels);
    }
    return image;
}

QByteArray readBitmapFileBytes(const QString& path) {
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    const auto cannotOpen = [&absolutePath](int error) {
        return Error(QStringLiteral("Cannot open file \"%1\". %2").arg(absolutePath, systemReason(error)));
    };

    // O_NONBLOCK keeps a FIFO from blocking the open; anything but a regular file is then refused.
    const int fd = ::open(QFile::encodeName(absolutePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw cannotOpen(errno);
    const FileDescriptor file(fd);

    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw cannotOpen(errno);
    if (S_ISDIR(status.st_mode))
        throw cannotOpen(EISDIR);
    if (!S_ISREG(status.st_mode))
        throw cannotOpen(EINVAL);
    if (status.st_size > kMaxFileSize)
        throwInvalid();

    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + done, size_t(bytes.size() - done));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw cannotOpen(errno);
        }
        if (count == 0)
            break;
        done += count;
    }
    bytes.truncate(done);
    return bytes;
}

QImage readBitmapFile(const QString& path) {
    return decodeBitmap(readBitmapFileBytes(path));
}

} // namespace kit
