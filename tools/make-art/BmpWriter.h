// Writes pictures as uncompressed 24-bit Windows bitmaps, the format the game loads its
// colour-keyed frames and slots from.
#pragma once

#include <QImage>
#include <QString>

namespace art {

// Saves the image bottom-up with rows padded to four bytes; throws std::runtime_error
// when the file cannot be written.
void writeBmp(const QImage& image, const QString& path);

} // namespace art
