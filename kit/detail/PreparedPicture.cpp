/*
 * Converts pictures for painting and remembers the results in one list, keyed by the picture's
 * pixels, the transparency flag and the size. preparedPicture looks there first and makes what is
 * missing; preparePicture does the work without touching the list, so another thread may run it
 * and pass the result to keepPrepared on the event loop's thread.
 */
#include "kit/detail/PreparedPicture.h"

#include <algorithm>
#include <vector>

namespace kit {

namespace {

// Turns every pixel of the bottom-left pixel's colour into a see-through one.
QImage withSeeThrough(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to opaque here and in the comparison, so only the colour decides. A null
    // picture has no such pixel; preparePicture returns before it gets here.
    const QRgb key = image.pixel(0, image.height() - 1) | 0xff000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] | 0xff000000u) == key)
                row[x] = 0;
    }
    return image;
}

struct Prepared {
    QImage picture;
    bool transparent;
    QSize size;
    QImage result;
};

// Every picture prepared so far; only the event loop's thread uses it.
std::vector<Prepared>& made() {
    static std::vector<Prepared> list;
    // A picture that only this list still holds can never be asked for again.
    std::erase_if(list, [](const Prepared& entry) { return entry.picture.isDetached(); });
    return list;
}

// The pointer leads into the list and is good only until the list next changes, which a call of
// made can do too.
const Prepared* find(const std::vector<Prepared>& list, const QImage& picture, bool transparent, QSize size) {
    const auto entry = std::ranges::find_if(list, [&](const Prepared& prepared) {
        return prepared.picture.cacheKey() == picture.cacheKey() && prepared.transparent == transparent &&
               prepared.size == size;
    });
    return entry == list.end() ? nullptr : &*entry;
}

bool servesAsIs(const QImage& picture, bool transparent, QSize size) {
    return !transparent && size == picture.size() && picture.format() == QImage::Format_RGB32;
}

} // namespace

QImage preparePicture(const QImage& picture, bool transparent, QSize size) {
    if (picture.isNull() || servesAsIs(picture, transparent, size))
        return picture;
    // The colour is keyed out before scaling, since smooth scaling blends neighbouring pixels and
    // the blends would no longer equal the key.
    QImage image = transparent ? withSeeThrough(picture) : picture;
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

void keepPrepared(const QImage& picture, bool transparent, QSize size, const QImage& result) {
    if (picture.isNull() || servesAsIs(picture, transparent, size))
        return;
    std::vector<Prepared>& list = made();
    // A result already in the list stays, so pictures handed out earlier go on sharing their
    // pixels with later ones.
    if (!find(list, picture, transparent, size))
        list.push_back({picture, transparent, size, result});
}

QImage preparedPicture(const QImage& picture, bool transparent, QSize size) {
    if (picture.isNull() || servesAsIs(picture, transparent, size))
        return picture;
    std::vector<Prepared>& list = made();
    if (const Prepared* known = find(list, picture, transparent, size))
        return known->result;
    list.push_back({picture, transparent, size, preparePicture(picture, transparent, size)});
    return list.back().result;
}

} // namespace kit
