// A strict reader of Windows bitmap (.bmp) files that never trusts a size stored in the file.
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace kit {

// Decodes a whole Windows bitmap file held in memory into a QImage::Format_RGB32 image, top row
// first. Throws kit::Error: "Bitmap image is not valid" for a header it cannot take, "Stream read
// error" for a file that ends too early.
QImage decodeBitmap(QByteArrayView file);

} // namespace kit
