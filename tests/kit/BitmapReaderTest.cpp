/*
 * Checks the bitmap reader against pictures built in memory, files on disk and files typed out by
 * hand. Most inputs start as a seeds::Shape, which seeds::encode turns into bytes;
 * kit::decodeBitmap reads them, and the result is compared pixel by pixel or by its error text.
 * Two tables drive the parameterised tests, one of files that must decode and one of files that
 * must be refused. Reader and encoder share one layout, so the last test holds both, and
 * make-art's writer, to bytes that were typed independently.
 */
#include "kit/BitmapReader.h"

#include "fuzz/BitmapBytes.h"
#include "kit/BitmapFormat.h"
#include "kit/Error.h"
#include "kit/Picture.h"
#include "make-art/BmpWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using seeds::bytes;
using seeds::Shape;
using seeds::u32;

// Colours are 0xAARRGGBB with full alpha, which is what QImage::pixel() returns for an RGB32
// image, so they can be compared directly.
constexpr QRgb K = 0xFF000000;
constexpr QRgb R = 0xFFFF0000;
constexpr QRgb G = 0xFF00FF00;
constexpr QRgb B = 0xFF0000FF;
constexpr QRgb W = 0xFFFFFFFF;
constexpr QRgb Y = 0xFFFFFF00;

// The 3 x 2 picture most fixtures hold, top row first, and a palette whose indices 0..5 give
// its colours.
const std::vector<QRgb> kSample{R, G, B, W, K, Y};
// The order differs from kSample on purpose of the lookup: white is index 4 and black 0, so a
// reader that ignored the palette or its order would not give kSample.
const std::vector<QRgb> kPalette{K, R, G, B, W, Y};

// One row of pixel bytes, padded to a multiple of four.
QByteArray row(std::initializer_list<int> values) {
    // Bitmap rows start on four-byte boundaries: three 24-bit pixels take 9 bytes and are padded
    // to 12, three 8-bit ones take 3 and are padded to 4.
    QByteArray out = bytes(values);
    while (out.size() % 4 != 0)
        out.append('\0');
    return out;
}

// kPalette followed by grey entries up to `count`.
std::vector<QRgb> fullPalette(int count) {
    // The result is never shorter than kPalette, even for a count below six. The grey occurs
    // nowhere in kSample, so a wrong index shows.
    std::vector<QRgb> colours = kPalette;
    while (int(colours.size()) < count)
        colours.push_back(qRgb(128, 128, 128));
    return colours;
}

// Overwrites as many bytes as it is given, so the later fields keep their offsets. The file is
// taken by value and the caller's copy stays whole.
QByteArray patched(QByteArray file, qsizetype at, const QByteArray& with) {
    file.replace(at, with.size(), with);
    return file;
}

// Bytes run blue, green, red and the bottom row comes first: white, black, yellow, then red,
// green, blue. Two rows of 12 bytes make 24 in all.
const QByteArray kPixels24 =
    row({255, 255, 255, 0, 0, 0, 0, 255, 255}) + row({0, 0, 255, 0, 255, 0, 255, 0, 0});

// kSample as indices into kPalette, a byte each.
const QByteArray kIndices8 = row({4, 0, 5}) + row({1, 2, 3});

// A 3 x 2 picture stored as `shape` says.
QByteArray sample(Shape shape) {
    // The size is set here whatever the caller passed, since the expected pixels are those of
    // kSample.
    shape.width = 3;
    shape.height = 2;
    return seeds::encode(shape);
}

QByteArray sample24() {
    // The Shape defaults do the rest: a 40-byte header, 24 bits and no compression, as the Info24
    // comparison at the end confirms.
    return sample({.pixels = kPixels24});
}

// Without offBits the encoder writes the true start of the pixels; a value given here is written
// as it is, even when it points elsewhere.
QByteArray sample8(std::vector<QRgb> colours, std::optional<quint32> offBits = {}) {
    return sample({.bpp = 8, .colours = std::move(colours), .pixels = kIndices8, .offBits = offBits});
}

// BI_RLE8 data over kPalette.
QByteArray rle8(qint32 width, qint32 height, const QByteArray& data) {
    // The data is taken without row(): run-length codes are a stream with their own line ends, not
    // padded rows.
    return seeds::encode(
        {.width = width, .height = height, .bpp = 8, .compression = 1, .colours = kPalette, .pixels = data});
}

// Goes left to right from the top row down, the order of kSample, whichever way up the file stored
// its rows.
std::vector<QRgb> pixelsOf(const QImage& image) {
    std::vector<QRgb> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.push_back(image.pixel(x, y));
    return out;
}

// Returns a marker when nothing is thrown, so a missing error shows up as a plain text mismatch.
// Exceptions of other types pass through and fail the test.
std::string errorOf(const auto& action) {
    try {
        action();
    } catch (const kit::Error& error) {
        return error.message().toStdString();
    }
    return "<no error>";
}

struct GoodCase {
    const char* name;
    QByteArray file;
    int width;
    int height;
    std::vector<QRgb> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const GoodCase& c, std::ostream* out) {
    *out << c.name;
}

// The run-length rows are read bottom row first. In Rle8, {1, 1} gives one red and {5, 4} five
// whites, of which three fit the width of 4. The absolute run of three gives red, green, blue and
// a padding byte, and {1, 5} ends that row in yellow. The delta {0, 2, 2, 0} skips two pixels,
// which stay black, and {2, 1} adds two reds. In Rle4 each byte holds two indices, so {3, 0x14}
// alternates 1, 4, 1: red, white, red.
std::vector<GoodCase> goodCases() {
    // Little-endian words with five bits a channel: 0x7FFF is white, 0x7FE0 yellow, 0x7C00 red,
    // 0x03E0 green and 0x001F blue.
    const QByteArray pixels555 =
        row({0xFF, 0x7F, 0x00, 0x00, 0xE0, 0x7F}) + row({0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00});
    // The fourth byte is 0x7F rather than 0 or 255, so a reader that took it for alpha would give
    // colours other than the opaque ones expected.
    const QByteArray pixels32 = row({255, 255, 255, 0x7F, 0, 0, 0, 0x7F, 0, 255, 255, 0x7F}) +
                                row({0, 0, 255, 0x7F, 0, 255, 0, 0x7F, 255, 0, 0, 0x7F});
    // The rows of kPixels24 swapped, for the case whose negative height says that the top row
    // comes first.
    const QByteArray pixels24TopDown =
        row({0, 0, 255, 0, 255, 0, 255, 0, 0}) + row({255, 255, 255, 0, 0, 0, 0, 255, 255});
    // In Bpp1 the bits of 0x81, 0x80 are 1000 0001 1, so index 1, blue, stands at both ends. In
    // Bpp16Channels555Scaled the word 0x4210 holds 16 in each channel, and 16 * 255 / 31 is 131.6,
    // expected as 132; a bare shift left by three would give 128. OffBitsInsidePaletteShortensIt
    // stores six colours without a count, so the offset of 78 is what ends the palette.
    return {
        {"Bpp1",
         seeds::encode({.width = 9, .height = 1, .bpp = 1, .colours = {R, B}, .pixels = row({0x81, 0x80})}),
         9,
         1,
         {B, R, R, R, R, R, R, B, B}},
        // Index 9 lies beyond the six-entry palette and reads as black.
        {"Bpp4ShortPalette",
         sample({.bpp = 4,
                 .coloursUsed = 6,
                 .colours = kPalette,
                 .pixels = row({0x49, 0x50}) + row({0x12, 0x30})}),
         3, 2, kSample},
        {"Bpp8FullPalette", sample8(fullPalette(256)), 3, 2, kSample},
        {"Bpp16Is555", sample({.bpp = 16, .pixels = pixels555}), 3, 2, kSample},
        {"Bpp16Channels555Scaled",
         seeds::encode({.width = 1, .height = 1, .bpp = 16, .pixels = row({0x10, 0x42})}),
         1,
         1,
         {qRgb(132, 132, 132)}},
        {"Bpp16BitFields565AfterHeader",
         sample({.bpp = 16,
                 .compression = 3,
                 .masks = {0xF800, 0x07E0, 0x001F},
                 .pixels =
                     row({0xFF, 0xFF, 0x00, 0x00, 0xE0, 0xFF}) + row({0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00})}),
         3, 2, kSample},
        {"Bpp16BitFields444InV5Header",
         sample({.headerSize = 124,
                 .bpp = 16,
                 .compression = 3,
                 .masks = {0x0F00, 0x00F0, 0x000F},
                 .pixels =
                     row({0xFF, 0x0F, 0x00, 0x00, 0xF0, 0x0F}) + row({0x00, 0x0F, 0xF0, 0x00, 0x0F, 0x00})}),
         3, 2, kSample},
        {"Bpp24", sample24(), 3, 2, kSample},
        {"Bpp24V4Header", sample({.headerSize = 108, .pixels = kPixels24}), 3, 2, kSample},
        {"Bpp32IgnoresFourthByte", sample({.bpp = 32, .pixels = pixels32}), 3, 2, kSample},
        {"Bpp32BitFieldsInV2Header",
         sample({.headerSize = 52,
                 .bpp = 32,
                 .compression = 3,
                 .masks = {0xFF0000, 0xFF00, 0xFF},
                 .pixels = pixels32}),
         3, 2, kSample},
        {"Bpp32BitFieldsRgbaInV3Header",
         sample({.headerSize = 56,
                 .bpp = 32,
                 .compression = 3,
                 .masks = {0xFF, 0xFF00, 0xFF0000},
                 .pixels = row({255, 255, 255, 9, 0, 0, 0, 9, 255, 255, 0, 9}) +
                           row({255, 0, 0, 9, 0, 255, 0, 9, 0, 0, 255, 9})}),
         3, 2, kSample},
        {"TopDown", seeds::encode({.width = 3, .height = -2, .pixels = pixels24TopDown}), 3, 2, kSample},
        {"CoreHeaderPaletteOfTriples",
         sample({.headerSize = 12, .bpp = 8, .colours = fullPalette(256), .pixels = kIndices8}), 3, 2,
         kSample},
        // Runs clipped at the right edge, an odd absolute run with its padding, end of line,
        // a delta along the row and end of bitmap.
        {"Rle8",
         rle8(4, 3, bytes({1, 1, 5, 4, 0, 0, 0, 3, 1, 2, 3, 0, 1, 5, 0, 0, 0, 2, 2, 0, 2, 1, 0, 1})),
         4,
         3,
         {K, K, R, R, R, G, B, Y, R, W, W, W}},
        {"Rle8DeltaToNextRow",
         rle8(4, 3, bytes({2, 4, 0, 2, 1, 1, 1, 5, 0, 0, 4, 3, 0, 1})),
         4,
         3,
         {B, B, B, B, K, K, K, Y, W, W, K, K}},
        {"Rle8EndingEarlyLeavesBlack", rle8(3, 2, bytes({3, 1})), 3, 2, {K, K, K, R, R, R}},
        {"Rle4",
         seeds::encode({.width = 6,
                        .height = 2,
                        .bpp = 4,
                        .compression = 2,
                        .colours = kPalette,
                        .pixels = bytes(
                            {0, 5, 0x12, 0x34, 0x50, 0, 1, 0x20, 0, 0, 3, 0x14, 0, 2, 1, 0, 2, 0x55, 0, 1})}),
         6,
         2,
         {R, W, R, K, Y, Y, R, G, B, W, Y, G}},
        {"OffBitsZeroMeansAfterPalette", sample8(fullPalette(256), 0), 3, 2, kSample},
        {"OffBitsInsideHeaderMeansAfterPalette", sample8(fullPalette(256), 20), 3, 2, kSample},
        {"OffBitsInsidePaletteShortensIt", sample8(kPalette), 3, 2, kSample},
        {"OffBitsPastAGap", sample({.gap = 6, .pixels = kPixels24}), 3, 2, kSample},
    };
}

class DecodeGood : public testing::TestWithParam<GoodCase> {};

TEST_P(DecodeGood, GivesExpectedPixels) {
    const GoodCase& c = GetParam();
    const QImage image = kit::decodeBitmap(c.file);
    // Every depth must come out in one format, so callers need not handle palettes or alpha.
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // Stops here on a wrong size, where a list of pixels could only confuse the failure.
    ASSERT_EQ(image.size(), QSize(c.width, c.height));
    EXPECT_EQ(pixelsOf(image), c.expected);
}

// GoogleTest makes these names part of the test names, so each must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BitmapFormats, DecodeGood, testing::ValuesIn(goodCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    QByteArray file;
    const char* error;
};

void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

// Expected when the fields that are present break a rule.
constexpr const char* kInvalid = "Bitmap image is not valid";
// Expected when the bytes run out before what the headers promise.
constexpr const char* kReadError = "Stream read error";

// A file of the given header, without a palette, and 64 bytes of pixels.
QByteArray withInfo(Shape shape) {
    // No palette is written even for 8 bits, and the pixels are 64 zeros whatever the size. The
    // cases that expect kInvalid therefore need the header to be judged before the data is
    // measured: Huge has far too few bytes, yet must not give a read error.
    shape.paletteEntries = 0;
    shape.pixels = QByteArray(64, '\0');
    return seeds::encode(shape);
}

// The limits are probed from both sides. RleTooShortForItsSize is 32768 wide and has 32768 * 2048
// = 67108864 pixels, and it fails only for want of data, so that side and that count are allowed.
// SideTooLong, at 40000 by 1, fails by its side alone, and TooManyPixels, at 8193 by 8193 =
// 67125249, by its count alone. LowestHeight is the one negative height whose sign cannot be
// flipped in 32 bits.
std::vector<BadCase> badCases() {
    // The source of the cut and patched cases. Offset 0 is the signature, 10 the pixel offset and
    // 14 the info header's size, while left(14 + 30) ends inside the 40-byte header.
    const QByteArray good24 = sample24();
    // The full palette takes 1024 bytes, so a cut 100 bytes into it is sure to fall inside the
    // palette.
    const QByteArray good8 = sample8(fullPalette(256));
    return {
        {"Empty", {}, kReadError},
        {"OneByte", "B", kReadError},
        {"SignatureOnly", "BM", kReadError},
        {"WrongSignature", patched(good24, 0, "XX"), kInvalid},
        {"WrongSignatureAlone", "XX", kInvalid},
        {"FileHeaderCut", good24.left(10), kReadError},
        {"InfoHeaderCut", good24.left(14 + 30), kReadError},
        {"MasksCut", withInfo({.bpp = 16, .compression = 3}).left(14 + 40 + 6), kReadError},
        {"PaletteCut", good8.left(14 + 40 + 100), kReadError},
        {"PixelsCut", good24.chopped(1), kReadError},
        {"OffBitsPastEnd", patched(good24, 10, u32(quint32(good24.size() + 10))), kReadError},
        {"RleWithoutData", rle8(3, 2, {}), kReadError},
        {"RleTooShortForItsSize", rle8(32768, 2048, bytes({0, 2, 0, 255})), kReadError},
        {"UnknownHeaderSize", patched(good24, 14, u32(41)), kInvalid},
        {"WidthZero", withInfo({.width = 0}), kInvalid},
        {"HeightZero", withInfo({.height = 0}), kInvalid},
        {"NegativeWidth", withInfo({.width = -3}), kInvalid},
        {"LowestHeight", withInfo({.height = INT32_MIN}), kInvalid},
        {"Huge", withInfo({.width = 100000, .height = 100000}), kInvalid},
        {"SideTooLong", withInfo({.width = 40000, .height = 1}), kInvalid},
        {"TooManyPixels", withInfo({.width = 8193, .height = 8193}), kInvalid},
        {"Bpp7", withInfo({.bpp = 7}), kInvalid},
        {"Bpp0", withInfo({.bpp = 0}), kInvalid},
        {"TwoPlanes", withInfo({.planes = 2}), kInvalid},
        {"JpegCompression", withInfo({.compression = 4}), kInvalid},
        {"Rle8WithFourBits", withInfo({.bpp = 4, .compression = 1}), kInvalid},
        {"Rle4WithEightBits", withInfo({.bpp = 8, .compression = 2}), kInvalid},
        {"RleTopDown", withInfo({.height = -2, .bpp = 8, .compression = 1}), kInvalid},
        {"BitFieldsWith24Bits", withInfo({.bpp = 24, .compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF}}),
         kInvalid},
        {"EmptyMask", withInfo({.bpp = 16, .compression = 3, .masks = {0xF800, 0, 0x1F}}), kInvalid},
        {"OverlappingMasks", withInfo({.bpp = 16, .compression = 3, .masks = {0xF800, 0x0FE0, 0x1F}}),
         kInvalid},
        {"MaskBeyondSixteenBits", withInfo({.bpp = 16, .compression = 3, .masks = {0x1F800, 0x07E0, 0x1F}}),
         kInvalid},
        {"PaletteTooLarge", withInfo({.bpp = 8, .coloursUsed = 257}), kInvalid},
        {"CoreHeaderWith16Bits", withInfo({.headerSize = 12, .width = 3, .height = 2, .bpp = 16}), kInvalid},
    };
}

class DecodeBad : public testing::TestWithParam<BadCase> {};

TEST_P(DecodeBad, ThrowsItsError) {
    const BadCase& c = GetParam();
    // The whole message is compared, so a file refused for the wrong kind of reason fails too.
    EXPECT_EQ(errorOf([&] { kit::decodeBitmap(c.file); }), c.error);
}

INSTANTIATE_TEST_SUITE_P(BitmapInputs, DecodeBad, testing::ValuesIn(badCases()),
                         [](const auto& info) { return std::string(info.param.name); });

std::string cannotOpen(const QString& path, const char* reason) {
    // Both arguments go into a single arg() call, which fills them in one pass; chained calls
    // would also replace a "%2" that happened to stand in the path.
    return QStringLiteral("Cannot open file \"%1\". %2").arg(path, QLatin1String(reason)).toStdString();
}

TEST(BitmapFile, DecodesAFile) {
    QTemporaryDir dir;
    QFile file(dir.filePath("picture.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sample24());
    // QFile buffers its writes, so the file must be closed before another reader opens it.
    file.close();
    EXPECT_EQ(pixelsOf(kit::readPictureFile(file.fileName()).image()), kSample);
}

TEST(BitmapFile, MissingFileNamesTheAbsolutePath) {
    // Passed as a relative path, while the message must carry the absolute one.
    const QString relative = QStringLiteral("brannovik-no-such-picture.bmp");
    EXPECT_EQ(errorOf([&] { kit::readPictureFile(relative); }),
              cannotOpen(QDir::current().absoluteFilePath(relative), "No such file or directory"));
}

TEST(BitmapFile, RefusesADirectory) {
    QTemporaryDir dir;
    EXPECT_EQ(errorOf([&] { kit::readPictureFile(dir.path()); }), cannotOpen(dir.path(), "Is a directory"));
}

// Opening a FIFO to read normally waits for a writer. None ever comes here, so a blocking open
// would hang the test instead of failing it.
TEST(BitmapFile, RefusesAFifoWithoutBlocking) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pipe.bmp");
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(errorOf([&] { kit::readPictureFile(path); }), cannotOpen(path, "Invalid argument"));
}

TEST(BitmapFile, RefusesAnOversizedFileBeforeReadingIt) {
    QTemporaryDir dir;
    QFile file(dir.filePath("huge.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sample24());
    // Grows the file to 257 MiB behind a valid 78-byte picture, so the size alone can be the cause
    // of the error.
    ASSERT_TRUE(file.resize(qint64{257} << 20));
    file.close();
    EXPECT_EQ(errorOf([&] { kit::readPictureFile(file.fileName()); }), kInvalid);
}

// Files typed out byte by byte, a different value in every field that a wrong offset could
// read instead: kSample at 24 bits, as paint programs write it, and with the smallest header;
// red then blue at 16 bits with masks after the header and a palette such a depth does not use.
const QByteArray kHandTyped24 =
    bytes({'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0}) +   // signature, file size, offset
    bytes({40, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0}) + // size, width, height, planes, depth
    bytes({0, 0, 0, 0, 24, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0}) + // compression, pixel bytes, 72 dpi
    bytes({0, 0, 0, 0, 0, 0, 0, 0}) +                                      // colours used, colours important
    kPixels24;
// The 12-byte header stores width and height as two-byte words and has no compression or colour
// count. The pixels start at 14 + 12 = 26 and the file ends at 50. kPixels24 must be defined
// above, since constants in one source file are initialised in order.
const QByteArray kHandTypedCore24 = bytes({'B', 'M', 50, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0, 0}) +
                                    bytes({12, 0, 0, 0, 3, 0, 2, 0, 1, 0, 24, 0}) + kPixels24;
// The offset of 74 is 14 + 40 for the headers, 12 for the masks and 8 for two palette entries;
// four bytes of pixels bring the file to 78.
const QByteArray kHandTyped16 =
    bytes({'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 74, 0, 0, 0}) +   // signature, file size, offset
    bytes({40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 16, 0}) + // size, width, height, planes, depth
    bytes({3, 0, 0, 0, 4, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0}) + // BI_BITFIELDS, pixel bytes, 72 dpi
    bytes({2, 0, 0, 0, 0, 0, 0, 0}) +                                     // colours used, colours important
    bytes({0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}) +             // red, green and blue masks
    bytes({0, 255, 0, 0, 255, 255, 255, 0}) +                             // green and white
    bytes({0, 0xF8, 0x1F, 0});                                            // red, blue

// Reads a little-endian number from its last byte down: 0x13, 0x0B gives 0x0B13, which is 2835.
// The cast to quint8 keeps bytes such as 0xF8 from being sign-extended where char is signed.
quint32 fieldOf(const QByteArray& file, int at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(file[at + i]);
    return value;
}

// The layout is named once and used by the reader and the writers alike, so a wrong offset or
// size there would pass every test that writes a file and reads it back.
TEST(BitmapFormat, MatchesHandTypedFiles) {
    using namespace kit::bmp;
    struct Field {
        const char* name;
        int at;
        int size;
        quint32 value;
    };
    // `shape` must encode to exactly `file`, `fields` are read from `file` through the shared
    // layout constants, and `pixels` is what the reader must make of it.
    struct HandTyped {
        const char* name;
        QByteArray file;
        Shape shape;
        std::vector<Field> fields;
        std::vector<QRgb> pixels;
    };
    // The bi and bc offsets count from the start of the info header, so this is added to them; the
    // bf offsets already count from the start of the file.
    const int header = kFileHeaderSize;
    const std::vector<HandTyped> files = {
        {"Info24", kHandTyped24, {.width = 3, .height = 2, .pixels = kPixels24}, {}, kSample},
        {"Core24",
         kHandTypedCore24,
         {.headerSize = 12, .width = 3, .height = 2, .pixels = kPixels24},
         {{"bcSize", header + kBcSize, kDwordSize, 12},
          {"bcWidth", header + kBcWidth, kWordSize, 3},
          {"bcHeight", header + kBcHeight, kWordSize, 2},
          {"bcPlanes", header + kBcPlanes, kWordSize, 1},
          {"bcBitCount", header + kBcBitCount, kWordSize, 24}},
         kSample},
        {"Info16BitFields",
         kHandTyped16,
         {.width = 2,
          .height = 1,
          .bpp = 16,
          .compression = 3,
          .coloursUsed = 2,
          .masks = {0xF800, 0x07E0, 0x001F},
          .colours = {G, W},
          .pixels = bytes({0, 0xF8, 0x1F, 0})},
         {{"bfType", kBfType, kWordSize, 'B' | 'M' << 8},
          {"bfSize", kBfSize, kDwordSize, 78},
          {"bfOffBits", kBfOffBits, kDwordSize, 74},
          {"biSize", header + kBiSize, kDwordSize, 40},
          {"biWidth", header + kBiWidth, kDwordSize, 2},
          {"biHeight", header + kBiHeight, kDwordSize, 1},
          {"biPlanes", header + kBiPlanes, kWordSize, 1},
          {"biBitCount", header + kBiBitCount, kWordSize, 16},
          {"biCompression", header + kBiCompression, kDwordSize, 3},
          {"biSizeImage", header + kBiSizeImage, kDwordSize, 4},
          {"biXPelsPerMeter", header + kBiXPelsPerMeter, kDwordSize, 2835},
          {"biYPelsPerMeter", header + kBiYPelsPerMeter, kDwordSize, 2835},
          {"biClrUsed", header + kBiClrUsed, kDwordSize, 2},
          {"red mask", header + kBiRedMask, kDwordSize, 0xF800},
          {"green mask", header + kBiGreenMask, kDwordSize, 0x07E0},
          {"blue mask", header + kBiBlueMask, kDwordSize, 0x001F}},
         {R, B}},
    };
    // Each file tests the three users of the layout separately: the constants, the encoder and the
    // reader. An offset that is wrong for encoder and reader alike still fails against the typed
    // bytes.
    for (const HandTyped& h : files) {
        SCOPED_TRACE(h.name);
        for (const Field& f : h.fields)
            EXPECT_EQ(fieldOf(h.file, f.at, f.size), f.value) << f.name;
        EXPECT_EQ(seeds::encode(h.shape), h.file);
        EXPECT_EQ(pixelsOf(kit::decodeBitmap(h.file)), h.pixels);
    }

    // make-art's writer, whose pictures the game reads.
    QImage picture(3, 2, QImage::Format_RGB32);
    // Counts along the rows: i = 4 is column 1 of row 1, which is black in kSample.
    for (int i = 0; i < 6; ++i)
        picture.setPixel(i % 3, i / 3, kSample[i]);
    QTemporaryDir dir;
    const QString path = dir.filePath("written.bmp");
    art::writeBmp(picture, path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Equality of the whole file covers the resolution, the sizes and the row padding too, not
    // just the pixels.
    EXPECT_EQ(written.readAll(), kHandTyped24);
}

} // namespace
