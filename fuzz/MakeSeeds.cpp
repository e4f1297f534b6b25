// Writes the bitmap reader's seed corpus into the folder named on the command line: every encoding
// the reader decodes and every shape it refuses. Each seed is first run through the reader and must
// give the outcome it was made for, so the corpus is known to reach both sides of every check.
#include "fuzz/BitmapBytes.h"
#include "kit/BitmapFormat.h"
#include "kit/BitmapReader.h"
#include "kit/Error.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <set>
#include <utility>
#include <vector>

namespace {

using seeds::bytes;
using seeds::Shape;
using seeds::u16;
using seeds::u32;
using namespace kit::bmp;

// Stands for a decode that ends without an exception. The two below must match the reader's
// messages letter for letter, because main compares the texts.
constexpr const char* kDecodes = "<decodes>";
constexpr const char* kInvalid = "Bitmap image is not valid";
constexpr const char* kReadError = "Stream read error";

// One file to write: the name without its extension, the bytes, and the text that outcomeOf must
// return for them.
struct Seed {
    QString name;
    QByteArray file;
    const char* outcome;
};

// A field of the file, for a 40-byte or larger header and for a 12-byte one: where it starts
// and how many bytes it takes.
struct Field {
    // Counted from the first byte of the file, so a Field can index or patch the encoded bytes
    // directly.
    int at;
    int size;
};
constexpr Field Signature{kBfType, kWordSize};
constexpr Field OffBits{kBfOffBits, kDwordSize};
// The kBi and kBc offsets count from the start of the info header, so the file header's size is
// added. The kBf offsets above already count from the start of the file.
constexpr Field HeaderSize{kFileHeaderSize + kBiSize, kDwordSize};
constexpr Field Width{kFileHeaderSize + kBiWidth, kDwordSize};
constexpr Field Height{kFileHeaderSize + kBiHeight, kDwordSize};
constexpr Field Planes{kFileHeaderSize + kBiPlanes, kWordSize};
constexpr Field Bpp{kFileHeaderSize + kBiBitCount, kWordSize};
constexpr Field CompressionField{kFileHeaderSize + kBiCompression, kDwordSize};
constexpr Field ColoursUsed{kFileHeaderSize + kBiClrUsed, kDwordSize};
constexpr Field RedMask{kFileHeaderSize + kBiRedMask, kDwordSize};
constexpr Field GreenMask{kFileHeaderSize + kBiGreenMask, kDwordSize};
constexpr Field BlueMask{kFileHeaderSize + kBiBlueMask, kDwordSize};
// In the 12-byte header width and height are words, not dwords, so the fields after them also sit
// elsewhere. A patch to a core file has to use these four: Width or Bpp would hit the wrong bytes.
constexpr Field CoreWidth{kFileHeaderSize + kBcWidth, kWordSize};
constexpr Field CoreHeight{kFileHeaderSize + kBcHeight, kWordSize};
constexpr Field CorePlanes{kFileHeaderSize + kBcPlanes, kWordSize};
constexpr Field CoreBpp{kFileHeaderSize + kBcBitCount, kWordSize};

// For a 5 x 3 image: a run, a run clipped at the right edge, end of line; absolute runs of odd
// and even length with their padding, the second clipped, end of line; a delta along the row,
// a run, end of bitmap. kRle4 is the same in nibbles; its absolute runs of 3 and 5 pixels take
// 2 and 3 bytes, the second padded.
const QByteArray kRle8 =
    bytes({3, 1, 9, 2, 0, 0, 0, 3, 1, 2, 3, 0, 0, 4, 4, 5, 6, 7, 0, 0, 0, 2, 1, 0, 2, 5, 0, 1});
// Traced for the first row of 5: 3, 0x12 gives pixels 1, 2, 1, then 9, 0x34 has room for only two
// more, 3 and 4. In the second row 0x12, 0x30 holds pixels 1, 2, 3 and an unused nibble, and being
// two bytes long it needs no padding.
const QByteArray kRle4 = bytes(
    {3, 0x12, 9, 0x34, 0, 0, 0, 3, 0x12, 0x30, 0, 5, 0x12, 0x34, 0x50, 0, 0, 0, 0, 2, 1, 0, 2, 0x55, 0, 1});

// RLE data the reader tolerates by clipping, or by leaving the rest of the image black.
const std::vector<std::pair<const char*, QByteArray>> kOddRle = {
    {"run-past-right-edge", bytes({200, 1, 0, 1})},
    {"delta-past-bottom", bytes({1, 1, 0, 2, 0, 200, 1, 1, 0, 1})},
    {"delta-past-right-edge", bytes({0, 2, 255, 1, 2, 2, 0, 1})},
    {"delta-cut", bytes({1, 1, 0, 2, 3})},
    {"absolute-run-cut", bytes({0, 40, 1, 2, 3})},
    {"absolute-run-missing-its-padding", bytes({0, 3, 1, 2, 3})},
    {"no-end-of-bitmap", bytes({2, 1, 0, 0, 2, 2})},
    {"lines-past-last-row", bytes({0, 0, 0, 0, 0, 0, 0, 0, 4, 1})},
    {"odd-byte-left", bytes({3, 1, 0})},
    {"only-end-of-bitmap", bytes({0, 1})},
};

// The good files that addFlaws patches and addCuts shortens. Fields not named here keep the
// defaults of Shape.
const Shape kInfo24{};
const Shape kInfo8{.bpp = 8};
const Shape kCore8{.headerSize = kCoreHeaderSize, .bpp = 8};
// Copies kRle8 while the program starts, so kRle8 has to stay defined above it: objects of one
// file are initialised in the order they are written.
const Shape kRle8Shape{.bpp = 8, .compression = kBiRle8, .pixels = kRle8};
// Red takes the top 5 bits, green the middle 6 and blue the low 5. The three fill the word with no
// bit shared, so widening one by a bit makes it overlap or leave the 16 bits.
const Shape kFields16{.bpp = 16, .compression = kBiBitFields, .masks = {0xF800, 0x07E0, 0x001F}};
const Shape kV5Fields32{
    .headerSize = kV5HeaderSize, .bpp = 32, .compression = kBiBitFields, .masks = {0xFF0000, 0xFF00, 0xFF}};

// Builds names such as "info-8bpp-rle8" or "v4-24bpp-rgb-topdown". They end up as file names, so
// whatever tells two encodings apart has to show here, or one file would overwrite the other.
QString describe(const Shape& s) {
    const char* header = s.headerSize == kCoreHeaderSize   ? "core"
                         : s.headerSize == kInfoHeaderSize ? "info"
                         : s.headerSize == kV2HeaderSize   ? "v2"
                         : s.headerSize == kV3HeaderSize   ? "v3"
                         : s.headerSize == kV4HeaderSize   ? "v4"
                                                           : "v5";
    // Indexed by the compression value itself, so the order must follow the format's numbers 0 to
    // 3, and a shape described here may not use a higher one.
    const char* compression[] = {"rgb", "rle8", "rle4", "bitfields"};
    return QStringLiteral("%1-%2bpp-%3%4")
        .arg(QLatin1String(header))
        .arg(s.bpp)
        .arg(QLatin1String(compression[s.compression]))
        .arg(s.height < 0 ? QStringLiteral("-topdown") : QString());
}

// Each header with each depth and compression it allows, bottom-up and, where allowed, top-down.
void addEncodings(std::vector<Seed>& out) {
    // The 12-byte header gives 4 shapes, one for each depth. Each other header gives 18: 6 plain
    // depths and 2 with masks, those 8 again top-down, and 2 with RLE.
    for (quint32 headerSize : kHeaderSizes) {
        const bool core = headerSize == kCoreHeaderSize;
        std::vector<Shape> shapes;
        for (int bpp : {1, 4, 8, 16, 24, 32})
            if (!core || bpp <= 8 || bpp == 24)
                shapes.push_back({.headerSize = headerSize, .bpp = bpp});
        if (!core) {
            shapes.push_back({.headerSize = headerSize,
                              .bpp = 16,
                              .compression = kBiBitFields,
                              .masks = {0xF800, 0x07E0, 0x001F}});
            // Red sits in the top byte, so its mask uses bit 31, and the lowest byte belongs to no
            // colour.
            shapes.push_back({.headerSize = headerSize,
                              .bpp = 32,
                              .compression = kBiBitFields,
                              .masks = {0xFF000000, 0xFF0000, 0xFF00}});
            // The count is taken before the loop because the loop itself appends; testing against
            // the growing size would never end. RLE shapes are added after it, since the reader
            // refuses a top-down RLE file (see "rle-topdown" in addFlaws).
            for (std::size_t i = 0, n = shapes.size(); i < n; ++i) {
                // A copy, not a reference: push_back may move the vector's storage.
                Shape topDown = shapes[i];
                topDown.height = -topDown.height;
                shapes.push_back(topDown);
            }
            shapes.push_back({.headerSize = headerSize, .bpp = 8, .compression = kBiRle8, .pixels = kRle8});
            shapes.push_back({.headerSize = headerSize, .bpp = 4, .compression = kBiRle4, .pixels = kRle4});
        }
        for (const Shape& s : shapes)
            out.push_back({describe(s), seeds::encode(s), kDecodes});
    }
}

// Adds files that are out of the ordinary but must still decode: odd palettes and pixel offsets,
// small or uneven sizes, unusual masks, and the RLE data of kOddRle.
void addUnusualGoodOnes(std::vector<Seed>& out) {
    // Some values are chosen for their edges. A 1bpp row of 33 pixels is one past a 32-bit
    // boundary, so it needs a second dword. Mask 0x8C00 has bits 15, 11 and 10, with a gap between
    // them. The one-bit masks use bits 31, 0 and 1, the two ends of the pixel.
    const std::vector<std::pair<const char*, Shape>> shapes = {
        {"short-palette", {.bpp = 8, .coloursUsed = 6}},
        {"1bpp-palette-of-256", {.bpp = 1, .coloursUsed = 256}},
        {"offbits-zero", {.bpp = 4, .offBits = 0}},
        {"offbits-in-header", {.bpp = 8, .offBits = 20}},
        {"offbits-in-palette", {.bpp = 8, .paletteEntries = 6}},
        {"offbits-at-palette-start", {.bpp = 8, .paletteEntries = 0}},
        {"offbits-past-a-gap", {.gap = 6}},
        {"16bpp-skipped-palette", {.bpp = 16, .coloursUsed = 4, .paletteEntries = 4}},
        {"1bpp-width-33", {.width = 33, .bpp = 1}},
        {"one-pixel", {.width = 1, .height = 1}},
        {"bitfields-10-10-10",
         {.bpp = 32, .compression = kBiBitFields, .masks = {0x3FF00000, 0xFFC00, 0x3FF}}},
        {"bitfields-mask-with-gap",
         {.bpp = 16, .compression = kBiBitFields, .masks = {0x8C00, 0x03E0, 0x001F}}},
        {"bitfields-one-bit",
         {.headerSize = kV5HeaderSize,
          .bpp = 32,
          .compression = kBiBitFields,
          .masks = {0x80000000, 0x1, 0x2}}},
    };
    for (const auto& [name, shape] : shapes)
        out.push_back({QLatin1String(name), seeds::encode(shape), kDecodes});
    // The same bytes go in at both depths but mean different things. In 0, 3, 1, 2, 3 the run of
    // three pixels takes three bytes at 8bpp, and its padding is missing; at 4bpp it takes two,
    // and the last 3 is left over as an odd byte.
    for (const auto& [name, data] : kOddRle) {
        out.push_back({QStringLiteral("rle8-%1").arg(QLatin1String(name)),
                       seeds::encode({.bpp = 8, .compression = kBiRle8, .pixels = data}), kDecodes});
        out.push_back({QStringLiteral("rle4-%1").arg(QLatin1String(name)),
                       seeds::encode({.bpp = 4, .compression = kBiRle4, .pixels = data}), kDecodes});
    }
}

// A value to write over one field of an encoded file. For a field of word size it has to fit in 16
// bits.
struct Patch {
    Field field;
    quint32 value;
};

// The patches are applied together to one copy of the base. The base is held by reference, so it
// must outlive the table, as the constants above do; a temporary shape would not.
struct Flaw {
    const char* name;
    const Shape& base;
    std::vector<Patch> patches;
    const char* outcome;
};

// Good files with fields the reader must refuse.
void addFlaws(std::vector<Seed>& out) {
    // Serves as -1 in signed fields such as the width, and as the largest value in unsigned ones
    // such as the pixel offset.
    const quint32 minus1 = 0xFFFFFFFF;
    // The one 32-bit value whose sign cannot be turned, which matters for a height, where a
    // negative value means top-down.
    const quint32 int32Min = 0x80000000;
    // kInvalid marks a value the reader refuses; kReadError marks values that pass its checks in a
    // file too short for them. The size limits show both sides: 8192 x 8192 is 67108864 pixels and
    // fails only for want of data, as does RLE at 32768 x 2048, the same number, while 8193 x 8192
    // is refused outright. Overlapping masks share few bits: green 0x0FE0 meets red 0xF800 in bit
    // 11 alone.
    const std::vector<Flaw> flaws = {
        {"signature-xx", kInfo24, {{Signature, 'X' | 'X' << 8}}, kInvalid},
        {"signature-swapped", kInfo24, {{Signature, 'M' | 'B' << 8}}, kInvalid},
        {"signature-bx", kInfo24, {{Signature, 'B' | 'X' << 8}}, kInvalid},
        {"offbits-past-end", kInfo24, {{OffBits, minus1}}, kReadError},
        {"offbits-at-2g", kInfo24, {{OffBits, 0x7FFFFFFF}}, kReadError},
        {"header-size-0", kInfo24, {{HeaderSize, 0}}, kInvalid},
        {"header-size-16", kInfo24, {{HeaderSize, 16}}, kInvalid},
        {"header-size-41", kInfo24, {{HeaderSize, 41}}, kInvalid},
        {"header-size-64", kInfo24, {{HeaderSize, 64}}, kInvalid},
        {"header-size-huge", kInfo24, {{HeaderSize, minus1}}, kInvalid},
        {"header-longer-than-file", kInfo24, {{HeaderSize, 124}}, kReadError},
        {"width-0", kInfo24, {{Width, 0}}, kInvalid},
        {"width-negative", kInfo24, {{Width, minus1}}, kInvalid},
        {"width-lowest", kInfo24, {{Width, int32Min}}, kInvalid},
        {"width-32769", kInfo24, {{Width, 32769}}, kInvalid},
        {"height-0", kInfo24, {{Height, 0}}, kInvalid},
        {"height-lowest", kInfo24, {{Height, int32Min}}, kInvalid},
        {"height-32769", kInfo24, {{Height, 32769}}, kInvalid},
        {"height-minus-32769", kInfo24, {{Height, quint32(-32769)}}, kInvalid},
        {"sides-32768", kInfo24, {{Width, 32768}, {Height, 32768}}, kInvalid},
        {"most-pixels-without-data", kInfo24, {{Width, 8192}, {Height, 8192}}, kReadError},
        {"one-row-too-many-pixels", kInfo24, {{Width, 8193}, {Height, 8192}}, kInvalid},
        {"planes-0", kInfo24, {{Planes, 0}}, kInvalid},
        {"planes-2", kInfo24, {{Planes, 2}}, kInvalid},
        {"bpp-0", kInfo24, {{Bpp, 0}}, kInvalid},
        {"bpp-2", kInfo24, {{Bpp, 2}}, kInvalid},
        {"bpp-7", kInfo24, {{Bpp, 7}}, kInvalid},
        {"bpp-64", kInfo24, {{Bpp, 64}}, kInvalid},
        {"bpp-65535", kInfo24, {{Bpp, 0xFFFF}}, kInvalid},
        {"bitfields-24bpp", kInfo24, {{CompressionField, kBiBitFields}}, kInvalid},
        {"rle8-24bpp", kInfo24, {{CompressionField, kBiRle8}}, kInvalid},
        {"compression-jpeg", kInfo24, {{CompressionField, kBiJpeg}}, kInvalid},
        {"compression-png", kInfo24, {{CompressionField, kBiPng}}, kInvalid},
        {"compression-alphabitfields", kInfo24, {{CompressionField, kBiAlphaBitFields}}, kInvalid},
        {"compression-huge", kInfo24, {{CompressionField, minus1}}, kInvalid},
        {"palette-257", kInfo8, {{ColoursUsed, 257}}, kInvalid},
        {"palette-huge", kInfo8, {{ColoursUsed, minus1}}, kInvalid},
        {"rle8-4bpp", kRle8Shape, {{Bpp, 4}}, kInvalid},
        {"rle4-8bpp", kRle8Shape, {{CompressionField, kBiRle4}}, kInvalid},
        {"rle-topdown", kRle8Shape, {{Height, quint32(-3)}}, kInvalid},
        {"rle-too-short-for-its-size", kRle8Shape, {{Width, 32768}, {Height, 2048}}, kReadError},
        {"rle-offbits-past-end", kRle8Shape, {{OffBits, 0xFFFFFFF0}}, kReadError},
        {"mask-empty", kFields16, {{RedMask, 0}}, kInvalid},
        {"masks-overlapping", kFields16, {{GreenMask, 0x0FE0}}, kInvalid},
        {"mask-beyond-16-bits", kFields16, {{RedMask, 0x1F800}}, kInvalid},
        {"mask-green-beyond-16-bits", kFields16, {{GreenMask, 0x107E0}}, kInvalid},
        {"mask-green-empty", kFields16, {{GreenMask, 0}}, kInvalid},
        {"mask-blue-empty", kFields16, {{BlueMask, 0}}, kInvalid},
        {"mask-blue-beyond-16-bits", kFields16, {{BlueMask, 0x1001F}}, kInvalid},
        {"masks-red-blue-overlapping", kFields16, {{BlueMask, 0x801F}}, kInvalid},
        {"masks-green-blue-overlapping", kFields16, {{BlueMask, 0x003F}}, kInvalid},
        {"mask-32-empty", kV5Fields32, {{RedMask, 0}}, kInvalid},
        {"masks-32-overlapping", kV5Fields32, {{GreenMask, minus1}}, kInvalid},
        {"core-16bpp", kCore8, {{CoreBpp, 16}}, kInvalid},
        {"core-32bpp", kCore8, {{CoreBpp, 32}}, kInvalid},
        {"core-planes-0", kCore8, {{CorePlanes, 0}}, kInvalid},
        {"core-width-0", kCore8, {{CoreWidth, 0}}, kInvalid},
        {"core-height-0", kCore8, {{CoreHeight, 0}}, kInvalid},
    };
    for (const Flaw& flaw : flaws) {
        // Encoded anew for each flaw, so that a file differs from a good one in the patched fields
        // and nowhere else.
        QByteArray file = seeds::encode(flaw.base);
        // Replaces as many bytes as it writes, so the file keeps its length and later fields stay
        // in place.
        for (const Patch& p : flaw.patches)
            file.replace(p.field.at, p.field.size, p.field.size == kWordSize ? u16(p.value) : u32(p.value));
        out.push_back({QStringLiteral("bad-%1").arg(QLatin1String(flaw.name)), file, flaw.outcome});
    }
}

// Files cut short: before the signature ends, then each good base inside its file header, its
// info header, its masks or palette and its pixels. RLE data cut at its first byte is missing
// altogether.
void addCuts(std::vector<Seed>& out) {
    // A file that ends too early must give the read error, not the invalid one, even when not a
    // single byte of the signature is there.
    out.push_back({QStringLiteral("cut-empty"), {}, kReadError});
    out.push_back({QStringLiteral("cut-b"), "B", kReadError});
    out.push_back({QStringLiteral("cut-bm"), "BM", kReadError});
    for (const Shape& base : {kInfo24, kInfo8, kCore8, kFields16, kV5Fields32, kRle8Shape}) {
        const QByteArray file = seeds::encode(base);
        // Reads the low two bytes of the little-endian pixel offset, enough for these small files:
        // 0x36, 0x04 gives 54 + 4 * 256 = 1078. The casts to quint8 keep a byte of 0x80 or more
        // from turning negative where char is signed.
        const qsizetype pixels = qsizetype(quint8(file[OffBits.at])) | qsizetype(quint8(file[OffBits.at + 1]))
                                                                           << 8;
        // RLE data that merely stops early still decodes, as "no-end-of-bitmap" in kOddRle does,
        // so dropping the last byte would not give an error. The cut is made where the pixels
        // start instead.
        const bool rle = base.compression == kBiRle8;
        // A set, because cuts can coincide: when pixels directly follow a 40-byte header, 14 + 40
        // - 1 and 54 - 1 are both 53. Two seeds of the same name would otherwise be made.
        const std::set<qsizetype> cuts = {OffBits.at + kWordSize, HeaderSize.at + HeaderSize.size - 1,
                                          kFileHeaderSize + qsizetype(base.headerSize) - 1, pixels - 1,
                                          rle ? pixels : file.size() - 1};
        for (qsizetype cut : cuts)
            out.push_back(
                {QStringLiteral("cut-%1-at-%2").arg(describe(base)).arg(cut), file.left(cut), kReadError});
    }
}

// Runs the reader for its outcome alone and drops the image. Just kit::Error is turned into text;
// an exception of another type passes through and ends the program, as main does not catch it.
QString outcomeOf(const QByteArray& file) {
    try {
        kit::decodeBitmap(file);
    } catch (const kit::Error& error) {
        return error.message();
    }
    return QLatin1String(kDecodes);
}

} // namespace

// Builds the whole list first, then checks and writes the seeds one by one. Returns 2 for wrong
// usage, 1 for a folder or file that cannot be written or for a seed with the wrong outcome, and 0
// otherwise.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    std::vector<Seed> all;
    addEncodings(all);
    addUnusualGoodOnes(all);
    addFlaws(all);
    addCuts(all);

    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Creates the named folder itself with any missing parents, and succeeds if it is already
    // there.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // A wrong outcome is counted and reported but does not stop the run: the seed is still
    // written, and one run lists all the mismatches.
    int wrong = 0;
    for (const Seed& seed : all) {
        const QString outcome = outcomeOf(seed.file);
        if (outcome != QLatin1String(seed.outcome)) {
            std::fprintf(stderr, "%s: made to give \"%s\", gives \"%s\"\n", qPrintable(seed.name),
                         seed.outcome, qPrintable(outcome));
            ++wrong;
        }
        QFile file(dir.filePath(seed.name + QStringLiteral(".bmp")));
        // A short write counts as a failure too, since a truncated seed would no longer be the
        // file that was just checked. Unlike a wrong outcome, this ends the run at once.
        if (!file.open(QIODevice::WriteOnly) || file.write(seed.file) != seed.file.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    std::printf("%zu seeds in %s\n", all.size(), argv[1]);
    // The count above is printed either way, so the exit code is what tells a script that a seed
    // missed its outcome.
    return wrong == 0 ? 0 : 1;
}
