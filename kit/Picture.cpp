/*
 * Holds pictures that are decoded on demand, with copies of a Picture sharing one state, so a
 * decoding serves them all. image() decodes on the calling thread unless decodeAhead has already
 * put the work on the pool.
 */
#include "kit/Picture.h"

#include "kit/BitmapReader.h"
#include "kit/detail/BitmapFile.h"

#include <QThreadPool>
#include <map>
#include <utility>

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
    // Waits if the worker is still busy. The future is emptied first, so a failed result is not
    // fetched again, and its null image leads to the decoding below, which may throw.
    if (shared_->image.isNull() && shared_->ahead.valid())
        shared_->image = std::exchange(shared_->ahead, {}).get();
    if (shared_->image.isNull() && shared_->decode)
        shared_->image = shared_->decode();
    return shared_->image;
}

bool Picture::decoded() const {
    // A picture without a decoder counts as decoded even when its image is null, since nothing is
    // left to do.
    return !shared_ || !shared_->image.isNull() || !shared_->decode;
}

std::shared_future<QImage> Picture::decodeAhead() const {
    if (decoded()) {
        std::promise<QImage> done;
        done.set_value(image());
        return done.get_future().share();
    }
    if (!shared_->ahead.valid()) {
        // A packaged task cannot be copied, so the job holds it by shared pointer. The decoder is
        // copied in, which keeps the worker away from shared_.
        auto task = std::make_shared<std::packaged_task<QImage()>>([decode = shared_->decode] {
            try {
                return decode();
            } catch (...) {
                return QImage(); // left to image(), which decodes again and reports the fault
            }
        });
        shared_->ahead = task->get_future().share();
        QThreadPool::globalInstance()->start([task] { (*task)(); });
    }
    return shared_->ahead;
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
    // Reached only when decoding succeeded, so a fault leaves the path's earlier entry in place.
    // The bytes are moved only now because decoding needed them.
    lastRead.insert_or_assign(path, FileContent{std::move(bytes), image});
    return Picture{path, image};
}

} // namespace kit
