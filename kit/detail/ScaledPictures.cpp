#include "kit/detail/ScaledPictures.h"

#include "kit/detail/DevicePixels.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <algorithm>
#include <vector>

namespace kit {

namespace {

struct Scaled {
    QImage picture;
    QSize size;
    QImage result; // null while it is being made in the background
};

std::vector<Scaled>& made() {
    static std::vector<Scaled> list;
    // A picture that only this list still holds can never be asked for again.
    std::erase_if(list, [](const Scaled& entry) { return entry.picture.isDetached(); });
    return list;
}

Scaled* find(std::vector<Scaled>& list, const QImage& picture, QSize size) {
    const auto entry = std::ranges::find_if(list, [&](const Scaled& scaled) {
        return scaled.picture.cacheKey() == picture.cacheKey() && scaled.size == size;
    });
    return entry == list.end() ? nullptr : &*entry;
}

} // namespace

QImage scaledPicture(const QImage& picture, QSize size) {
    std::vector<Scaled>& list = made();
    Scaled* entry = find(list, picture, size);
    if (!entry) {
        list.push_back({picture, size, {}});
        entry = &list.back();
    }
    if (entry->result.isNull())
        entry->result = toDevicePixels(picture, size);
    return entry->result;
}

void scaleInBackground(const QImage& picture, QSize size) {
    std::vector<Scaled>& list = made();
    if (picture.isNull() || size.isEmpty() || find(list, picture, size))
        return;
    list.push_back({picture, size, {}});
    // One job on Qt's own pool: in a thread of that pool, Qt's smooth scaling
    // does not split the work over more threads, so the job takes one core at
    // most and the game's thread keeps the other.
    QThreadPool::globalInstance()->start([picture, size] {
        const QImage scaled = toDevicePixels(picture, size);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [picture, size, scaled] {
                // Made at a paint meanwhile, or no longer wanted: then this one goes.
                if (Scaled* entry = find(made(), picture, size); entry && entry->result.isNull())
                    entry->result = scaled;
            },
            Qt::QueuedConnection);
    });
}

} // namespace kit
