// The layout of a Windows bitmap file, named once for the reader and for the programs that
// write such files: header sizes, field offsets, compression codes, and the reader's file
// size limit and error texts. Every field is little-endian.
#pragma once

#include <array>
#include <cstdint>

namespace kit::bmp {

// The widths of the format's WORD and DWORD fields.
constexpr int kWordSize = 2;
constexpr int kDwordSize = 4;

// BITMAPFILEHEADER, at the start of the file; offsets from the start of the file.
constexpr int kFileHeaderSize = 14;
constexpr int kBfType = 0;     // WORD: kSignature
constexpr int kBfSize = 2;     // DWORD: the length of the file as written; never trusted
constexpr int kBfOffBits = 10; // DWORD: where the pixels start

constexpr std::uint16_t kSignature = 'B' | 'M' << 8; // "BM"

// The header after it is named by its size, its first DWORD.
constexpr std::uint32_t kCoreHeaderSize = 12; // BITMAPCOREHEADER
constexpr std::uint32_t kInfoHeaderSize = 40; // BITMAPINFOHEADER
constexpr std::uint32_t kV2HeaderSize = 52;   // adds the red, green and blue masks
constexpr std::uint32_t kV3HeaderSize = 56;   // adds the alpha mask
constexpr std::uint32_t kV4HeaderSize = 108;  // BITMAPV4HEADER: adds the colour space
constexpr std::uint32_t kV5HeaderSize = 124;  // BITMAPV5HEADER: adds the colour profile
constexpr std::array<std::uint32_t, 6> kHeaderSizes{kCoreHeaderSize, kInfoHeaderSize, kV2HeaderSize,
                                                    kV3HeaderSize,   kV4HeaderSize,   kV5HeaderSize};

// BITMAPCOREHEADER fields, from the start of the header: WORDs after the size.
constexpr int kBcSize = 0;
constexpr int kBcWidth = 4;
constexpr int kBcHeight = 6;
constexpr int kBcPlanes = 8;
constexpr int kBcBitCount = 10;

// BITMAPINFOHEADER fields, from the start of the header; the larger headers begin with them.
constexpr int kBiSize = 0;
constexpr int kBiWidth = 4;          // signed DWORD
constexpr int kBiHeight = 8;         // signed DWORD, negative when the top row comes first
constexpr int kBiPlanes = 12;        // WORD, always 1
constexpr int kBiBitCount = 14;      // WORD
constexpr int kBiCompression = 16;   // DWORD: a Compression
constexpr int kBiSizeImage = 20;     // DWORD: the pixels' length as written; never trusted
constexpr int kBiXPelsPerMeter = 24; // DWORD
constexpr int kBiYPelsPerMeter = 28; // DWORD
constexpr int kBiClrUsed = 32;       // DWORD: palette entries; 0 for all the depth can index

// The BI_BITFIELDS colour masks, DWORDs: part of every header from V2 on, and stored right
// after a BITMAPINFOHEADER.
constexpr int kBiRedMask = 40;
constexpr int kBiGreenMask = 44;
constexpr int kBiBlueMask = 48;
constexpr int kMasksSize = 3 * kDwordSize;

// A palette entry and a 24-bit pixel: blue, green, red. A palette entry after any header but a
// BITMAPCOREHEADER adds a zero byte.
constexpr int kBlue = 0;
constexpr int kGreen = 1;
constexpr int kRed = 2;
constexpr int kRgbTripleSize = 3;
constexpr int kRgbQuadSize = 4;

// The bytes of an uncompressed row: its pixels' bits, padded to a whole DWORD.
constexpr std::int64_t paddedRowBytes(std::int64_t width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * kDwordSize;
}

// What writers store as the resolution: 72 dots per inch.
constexpr std::uint32_t kPixelsPerMetre = 2835;

// biCompression.
enum Compression : std::uint32_t {
    kBiRgb = 0,
    kBiRle8 = 1,
    kBiRle4 = 2,
    kBiBitFields = 3,
    // Other encodings' codes, refused by the reader.
    kBiJpeg = 4,
    kBiPng = 5,
    kBiAlphaBitFields = 6,
};

// The reader refuses a larger file as not valid without reading it.
constexpr std::int64_t kMaxFileSize = std::int64_t{256} << 20;

// The reader's errors. kCannotOpenText takes the absolute path and the system's reason.
constexpr const char* kNotValidText = "Bitmap image is not valid";
constexpr const char* kReadErrorText = "Stream read error";
constexpr const char* kCannotOpenText = "Cannot open file \"%1\". %2";

} // namespace kit::bmp
