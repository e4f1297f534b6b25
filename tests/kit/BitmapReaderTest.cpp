#include "kit/BitmapReader.h"

#include "kit/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr QRgb K = 0xFF000000;
constexpr QRgb R = 0xFFFF0000;
constexpr QRgb G = 0xFF00FF00;
constexpr QRgb B = 0xFF0000FF;
constexpr QRgb W = 0xFFFFFFFF;
constexpr QRgb Y = 0xFFFFFF00;

// The 3 x 2 picture most fixtures hold, top row first, and a palette whose indices 0..5 give
// its colours.
const std::vector<QRgb> kSample{R, G, B, W, K, Y};
const std::vector<QRgb> kPalette{K, R, G, B, W, Y};

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QByteArray u16(quint32 v) {
    return bytes({int(v & 0xFF), int(v >> 8 & 0xFF)});
}
QByteArray u32(quint32 v) {
    return u16(v & 0xFFFF) + u16(v >> 16);
}

// One row of pixel bytes, padded to a multiple of four.
QByteArray row(std::initializer_list<int> values) {
    QByteArray out = bytes(values);
    while (out.size() % 4 != 0)
        out.append('\0');
    return out;
}

QByteArray quads(const std::vector<QRgb>& colours) {
    QByteArray out;
    for (QRgb c : colours)
        out += bytes({qBlue(c), qGreen(c), qRed(c), 0});
    return out;
}

QByteArray triples(const std::vector<QRgb>& colours) {
    QByteArray out;
    for (QRgb c : colours)
        out += bytes({qBlue(c), qGreen(c), qRed(c)});
    return out;
}

// kPalette followed by grey entries up to `count`.
std::vector<QRgb> fullPalette(int count) {
    std::vector<QRgb> colours = kPalette;
    while (int(colours.size()) < count)
        colours.push_back(qRgb(128, 128, 128));
    return colours;
}

struct Info {
    qint32 width = 3;
    qint32 height = 2;
    int bpp = 24;
    quint32 compression = 0;
    quint32 coloursUsed = 0;
    quint32 headerSize = 40;
    quint32 masks[3] = {0, 0, 0};
    quint32 planes = 1;
};

QByteArray infoHeader(const Info& info) {
    QByteArray h = u32(info.headerSize) + u32(quint32(info.width)) + u32(quint32(info.height)) +
                   u16(info.planes) + u16(quint32(info.bpp)) + u32(info.compression) + u32(0) + u32(2835) +
                   u32(2835) + u32(info.coloursUsed) + u32(0);
    if (info.headerSize >= 52)
        h += u32(info.masks[0]) + u32(info.masks[1]) + u32(info.masks[2]);
    h.append(QByteArray(info.headerSize - h.size(), '\0'));
    return h;
}

QByteArray coreHeader(int width, int height, int bpp) {
    return u32(12) + u16(quint32(width)) + u16(quint32(height)) + u16(1) + u16(quint32(bpp));
}

// A whole file: the 14-byte file header, `headers` (info header, masks, palette) and the
// pixels, which bfOffBits points at unless `offBits` says otherwise.
QByteArray bitmapFile(const QByteArray& headers, const QByteArray& pixels, qint64 offBits = -1) {
    const qsizetype total = 14 + headers.size() + pixels.size();
    return "BM" + u32(quint32(total)) + u32(0) + u32(quint32(offBits < 0 ? 14 + headers.size() : offBits)) +
           headers + pixels;
}

QByteArray patched(QByteArray file, qsizetype at, const QByteArray& with) {
    file.replace(at, with.size(), with);
    return file;
}

const QByteArray kPixels24 =
    row({255, 255, 255, 0, 0, 0, 0, 255, 255}) + row({0, 0, 255, 0, 255, 0, 255, 0, 0});

QByteArray sample24() {
    return bitmapFile(infoHeader({}), kPixels24);
}

QByteArray sample8(const QByteArray& palette, qint64 offBits = -1) {
    return bitmapFile(infoHeader({.bpp = 8}) + palette, row({4, 0, 5}) + row({1, 2, 3}), offBits);
}

std::vector<QRgb> pixelsOf(const QImage& image) {
    std::vector<QRgb> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.push_back(image.pixel(x, y));
    return out;
}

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

void PrintTo(const GoodCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<GoodCase> goodCases() {
    const QByteArray pixels555 =
        row({0xFF, 0x7F, 0x00, 0x00, 0xE0, 0x7F}) + row({0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00});
    const QByteArray pixels32 = row({255, 255, 255, 0x7F, 0, 0, 0, 0x7F, 0, 255, 255, 0x7F}) +
                                row({0, 0, 255, 0x7F, 0, 255, 0, 0x7F, 255, 0, 0, 0x7F});
    const QByteArray pixels24TopDown =
        row({0, 0, 255, 0, 255, 0, 255, 0, 0}) + row({255, 255, 255, 0, 0, 0, 0, 255, 255});
    return {
        {"Bpp1",
         bitmapFile(infoHeader({.width = 9, .height = 1, .bpp = 1}) + quads({R, B}), row({0x81, 0x80})),
         9,
         1,
         {B, R, R, R, R, R, R, B, B}},
        // Index 9 lies beyond the six-entry palette and reads as black.
        {"Bpp4ShortPalette",
         bitmapFile(infoHeader({.bpp = 4, .coloursUsed = 6}) + quads(kPalette),
                    row({0x49, 0x50}) + row({0x12, 0x30})),
         3, 2, kSample},
        {"Bpp8FullPalette", sample8(quads(fullPalette(256))), 3, 2, kSample},
        {"Bpp16Is555", bitmapFile(infoHeader({.bpp = 16}), pixels555), 3, 2, kSample},
        {"Bpp16Channels555Scaled",
         bitmapFile(infoHeader({.width = 1, .height = 1, .bpp = 16}), row({0x10, 0x42})),
         1,
         1,
         {qRgb(132, 132, 132)}},
        {"Bpp16BitFields565AfterHeader",
         bitmapFile(infoHeader({.bpp = 16, .compression = 3}) + u32(0xF800) + u32(0x07E0) + u32(0x001F),
                    row({0xFF, 0xFF, 0x00, 0x00, 0xE0, 0xFF}) + row({0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00})),
         3, 2, kSample},
        {"Bpp16BitFields444InV5Header",
         bitmapFile(
             infoHeader({.bpp = 16, .compression = 3, .headerSize = 124, .masks = {0x0F00, 0x00F0, 0x000F}}),
             row({0xFF, 0x0F, 0x00, 0x00, 0xF0, 0x0F}) + row({0x00, 0x0F, 0xF0, 0x00, 0x0F, 0x00})),
         3, 2, kSample},
        {"Bpp24", sample24(), 3, 2, kSample},
        {"Bpp24V4Header", bitmapFile(infoHeader({.headerSize = 108}), kPixels24), 3, 2, kSample},
        {"Bpp32IgnoresFourthByte", bitmapFile(infoHeader({.bpp = 32}), pixels32), 3, 2, kSample},
        {"Bpp32BitFieldsInV2Header",
         bitmapFile(
             infoHeader({.bpp = 32, .compression = 3, .headerSize = 52, .masks = {0xFF0000, 0xFF00, 0xFF}}),
             pixels32),
         3, 2, kSample},
        {"Bpp32BitFieldsRgbaInV3Header",
         bitmapFile(
             infoHeader({.bpp = 32, .compression = 3, .headerSize = 56, .masks = {0xFF, 0xFF00, 0xFF0000}}),
             row({255, 255, 255, 9, 0, 0, 0, 9, 255, 255, 0, 9}) +
                 row({255, 0, 0, 9, 0, 255, 0, 9, 0, 0, 255, 9})),
         3, 2, kSample},
        {"TopDown", bitmapFile(infoHeader({.height = -2}), pixels24TopDown), 3, 2, kSample},
        {"CoreHeaderPaletteOfTriples",
         bitmapFile(coreHeader(3, 2, 8) + triples(fullPalette(256)), row({4, 0, 5}) + row({1, 2, 3})), 3, 2,
         kSample},
        // Runs clipped at the right edge, an odd absolute run with its padding, end of line,
        // a delta along the row and end of bitmap.
        {"Rle8",
         bitmapFile(infoHeader({.width = 4, .height = 3, .bpp = 8, .compression = 1}) + quads(kPalette),
                    bytes({1, 1, 5, 4, 0, 0, 0, 3, 1, 2, 3, 0, 1, 5, 0, 0, 0, 2, 2, 0, 2, 1, 0, 1})),
         4,
         3,
         {K, K, R, R, R, G, B, Y, R, W, W, W}},
        {"Rle8DeltaToNextRow",
         bitmapFile(infoHeader({.width = 4, .height = 3, .bpp = 8, .compression = 1}) + quads(kPalette),
                    bytes({2, 4, 0, 2, 1, 1, 1, 5, 0, 0, 4, 3, 0, 1})),
         4,
         3,
         {B, B, B, B, K, K, K, Y, W, W, K, K}},
        {"Rle8EndingEarlyLeavesBlack",
         bitmapFile(infoHeader({.bpp = 8, .compression = 1}) + quads(kPalette), bytes({3, 1})),
         3,
         2,
         {K, K, K, R, R, R}},
        {"Rle4",
         bitmapFile(infoHeader({.width = 6, .bpp = 4, .compression = 2}) + quads(kPalette),
                    bytes({0, 5, 0x12, 0x34, 0x50, 0, 1, 0x20, 0, 0, 3, 0x14, 0, 2, 1, 0, 2, 0x55, 0, 1})),
         6,
         2,
         {R, W, R, K, Y, Y, R, G, B, W, Y, G}},
        {"OffBitsZeroMeansAfterPalette", sample8(quads(fullPalette(256)), 0), 3, 2, kSample},
        {"OffBitsInsideHeaderMeansAfterPalette", sample8(quads(fullPalette(256)), 20), 3, 2, kSample},
        {"OffBitsInsidePaletteShortensIt", sample8(quads(kPalette)), 3, 2, kSample},
        {"OffBitsPastAGap", bitmapFile(infoHeader({}) + QByteArray(6, '\x55'), kPixels24), 3, 2, kSample},
    };
}

class DecodeGood : public testing::TestWithParam<GoodCase> {};

TEST_P(DecodeGood, GivesExpectedPixels) {
    const GoodCase& c = GetParam();
    const QImage image = kit::decodeBitmap(c.file);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(c.width, c.height));
    EXPECT_EQ(pixelsOf(image), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodeGood, testing::ValuesIn(goodCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    QByteArray file;
    const char* error;
};

void PrintTo(const BadCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr const char* kInvalid = "Bitmap image is not valid";
constexpr const char* kReadError = "Stream read error";

QByteArray withInfo(const Info& info, const QByteArray& extra = {}) {
    return bitmapFile(infoHeader(info) + extra, QByteArray(64, '\0'));
}

std::vector<BadCase> badCases() {
    const QByteArray good24 = sample24();
    const QByteArray good8 = sample8(quads(fullPalette(256)));
    const QByteArray rle8 = infoHeader({.bpp = 8, .compression = 1}) + quads(kPalette);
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
        {"RleWithoutData", bitmapFile(rle8, {}), kReadError},
        {"RleTooShortForItsSize",
         bitmapFile(infoHeader({.width = 32768, .height = 2048, .bpp = 8, .compression = 1}) +
                        quads(kPalette),
                    bytes({0, 2, 0, 255})),
         kReadError},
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
        {"BitFieldsWith24Bits",
         withInfo({.bpp = 24, .compression = 3}, u32(0xFF0000) + u32(0xFF00) + u32(0xFF)), kInvalid},
        {"EmptyMask", withInfo({.bpp = 16, .compression = 3}, u32(0xF800) + u32(0) + u32(0x1F)), kInvalid},
        {"OverlappingMasks", withInfo({.bpp = 16, .compression = 3}, u32(0xF800) + u32(0x0FE0) + u32(0x1F)),
         kInvalid},
        {"MaskBeyondSixteenBits",
         withInfo({.bpp = 16, .compression = 3}, u32(0x1F800) + u32(0x07E0) + u32(0x1F)), kInvalid},
        {"PaletteTooLarge", withInfo({.bpp = 8, .coloursUsed = 257}), kInvalid},
        {"CoreHeaderWith16Bits", bitmapFile(coreHeader(3, 2, 16), QByteArray(16, '\0')), kInvalid},
    };
}

class DecodeBad : public testing::TestWithParam<BadCase> {};

TEST_P(DecodeBad, ThrowsItsError) {
    const BadCase& c = GetParam();
    EXPECT_EQ(errorOf([&] { kit::decodeBitmap(c.file); }), c.error);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DecodeBad, testing::ValuesIn(badCases()),
                         [](const auto& info) { return std::string(info.param.name); });

std::string cannotOpen(const QString& path, const char* reason) {
    return QStringLiteral("Cannot open file \"%1\". %2").arg(path, QLatin1String(reason)).toStdString();
}

TEST(ReadBitmapFile, DecodesAFile) {
    QTemporaryDir dir;
    QFile file(dir.filePath("picture.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sample24());
    file.close();
    EXPECT_EQ(pixelsOf(kit::readBitmapFile(file.fileName())), kSample);
}

TEST(ReadBitmapFile, MissingFileNamesTheAbsolutePath) {
    const QString relative = QStringLiteral("brannovik-no-such-picture.bmp");
    EXPECT_EQ(errorOf([&] { kit::readBitmapFile(relative); }),
              cannotOpen(QDir::current().absoluteFilePath(relative), "No such file or directory"));
}

TEST(ReadBitmapFile, RefusesADirectory) {
    QTemporaryDir dir;
    EXPECT_EQ(errorOf([&] { kit::readBitmapFile(dir.path()); }), cannotOpen(dir.path(), "Is a directory"));
}

TEST(ReadBitmapFile, RefusesAFifoWithoutBlocking) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pipe.bmp");
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(errorOf([&] { kit::readBitmapFile(path); }), cannotOpen(path, "Invalid argument"));
}

TEST(ReadBitmapFile, RefusesAnOversizedFileBeforeReadingIt) {
    QTemporaryDir dir;
    QFile file(dir.filePath("huge.bmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sample24());
    ASSERT_TRUE(file.resize(qint64{257} << 20));
    file.close();
    EXPECT_EQ(errorOf([&] { kit::readBitmapFile(file.fileName()); }), kInvalid);
}

} // namespace
