// A strict reader of Windows bitmap (.bmp) files that never trusts a size stored in the file.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace kit {

// Decodes a whole Windows bitmap file held in memory into a QImage::Format_RGB32 image, top row
// first. Throws kit::Error: "Bitmap image is not valid" for a header it cannot take, "Stream read
// error" for a file that ends too early.
QImage decodeBitmap(QByteArrayView file);

// Reads the file at `path` completely, without decoding it. Throws kit::Error with
// `Cannot open file "<absolute path>". <system reason>` when the file cannot be read; a file
// over 256 MiB is refused as not valid without being read.
QByteArray readBitmapFileBytes(const QString& path);

// readBitmapFileBytes, then decodeBitmap.
QImage readBitmapFile(const QString& path);

} // namespace kit
