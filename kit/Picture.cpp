#include "kit/Picture.h"

#include "kit/BitmapReader.h"
#include "kit/detail/BitmapFile.h"

#include <map>

namespace kit {

namespace {

struct FileContent {
    QByteArray bytes;
    QImage image;
};

} // namespace

Picture readPictureFile(const QString& path) {
    // A file read again with the same bytes gives the very same image, so the
    // forms prepared from it last time serve again; a rewritten file is decoded anew.
    static std::map<QString, FileContent> lastRead;
    QByteArray bytes = readBitmapFileBytes(path);
    const auto known = lastRead.find(path);
    if (known != lastRead.end() && known->second.bytes == bytes)
        return Picture{path, known->second.image};
    QImage image = decodeBitmap(bytes);
    lastRead.insert_or_assign(path, FileContent{std::move(bytes), image});
    return Picture{path, image};
}

} // namespace kit
