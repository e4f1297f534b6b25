#include "kit/detail/PreparedPicture.h"

#include <vector>

namespace kit {

namespace {

// Turns every pixel of the bottom-left pixel's colour into a see-through one.
QImage withSeeThrough(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1) | 0xff000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] | 0xff000000u) == key)
                row[x] = 0;
    }
    return image;
}

QImage prepare(const QImage& picture, bool transparent, QSize size) {
    QImage image = transparent ? withSeeThrough(picture) : picture;
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

struct Prepared {
    QImage picture;
    bool transparent;
    QSize size;
    QImage result;
};

} // namespace

QImage preparedPicture(const QImage& picture, bool transparent, QSize size) {
    if (picture.isNull())
        return {};
    if (!transparent && size == picture.size() && picture.format() == QImage::Format_RGB32)
        return picture;
    static std::vector<Prepared> made;
    // A picture that only this list still holds can never be asked for again.
    std::erase_if(made, [](const Prepared& entry) { return entry.picture.isDetached(); });
    for (const Prepared& entry : made)
        if (entry.picture.cacheKey() == picture.cacheKey() && entry.transparent == transparent &&
            entry.size == size)
            return entry.result;
    made.push_back({picture, transparent, size, prepare(picture, transparent, size)});
    return made.back().result;
}

} // namespace kit
