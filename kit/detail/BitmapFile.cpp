/*
 * Reads a file under a size limit and turns a failure into an Error that carries its message.
 */
#include "kit/detail/BitmapFile.h"

#include "files/RegularFile.h"
#include "kit/BitmapFormat.h"
#include "kit/Error.h"

#include <QFileInfo>

namespace kit {

QByteArray readBitmapFileBytes(const QString& path) {
    // Made absolute first, so the message names the full path even when a relative one was given.
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    files::FileRead read = files::readRegularFile(absolutePath, bmp::kMaxFileSize);
    if (!read.failure)
        return std::move(read.bytes);
    if (read.failure->kind == files::ReadFailure::Kind::TooLarge)
        throw Error(QString::fromLatin1(bmp::kNotValidText));
    throw Error(QString::fromLatin1(bmp::kCannotOpenText)
                    .arg(absolutePath, files::systemReason(read.failure->error)));
}

} // namespace kit
