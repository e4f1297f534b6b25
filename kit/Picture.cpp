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

Picture::Picture(QString source, QImage image)
    : shared_(std::make_shared<Shared>(Shared{std::move(source), std::move(image), {}})) {}

Picture::Picture(QString source, std::function<QImage()> decode)
    : shared_(std::make_shared<Shared>(Shared{std::move(source), {}, std::move(decode)})) {}

const QString& Picture::source() const {
    static const QString none;
    return shared_ ? shared_->source : none;
}

const QImage& Picture::image() const {
    static const QImage none;
    if (!shared_)
        return none;
    if (shared_->image.isNull() && shared_->decode)
        shared_->image = shared_->decode();
    return shared_->image;
}

bool Picture::decoded() const {
    return !shared_ || !shared_->image.isNull() || !shared_->decode;
}

std::function<QImage()> Picture::decoder() const {
    if (decoded())
        return [image = image()] { return image; };
    return shared_->decode;
}

bool Picture::takeDecoded(const QImage& image) const {
    if (decoded() || image.isNull())
        return false;
    shared_->image = image;
    return true;
}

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
