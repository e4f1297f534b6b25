// Reads a bitmap file's bytes whole, for kit::decodeBitmap to decode.
#pragma once

#include <QByteArray>
#include <QString>

namespace kit {

// Reads the file at `path` completely, without decoding it. Throws kit::Error with
// `Cannot open file "<absolute path>". <system reason>` when the file cannot be read; a file
// over 256 MiB is refused as not valid without being read.
QByteArray readBitmapFileBytes(const QString& path);

} // namespace kit
