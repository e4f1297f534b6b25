#include "assets/Pictures.h"

#include "kit/BitmapReader.h"

#include <QResource>
#include <array>
#include <stdexcept>

namespace assets {

namespace {

constexpr std::array kFiles = {
    "BackgroundBlue.bmp",
    "BackgroundGreen.jpg",
    "BackgroundRed.jpg",
    "BackgroundPink.jpg",
    "BannerFrame.bmp",
    "QuestionFrame.bmp",
    "SlotFrame.bmp",
    "RankBackdrop.jpg",
    "RankDiamond.bmp",
    "RulesBackground.jpg",
    "11.bmp",
    "21.bmp",
    "31.bmp",
};

QString nameOf(Embedded which) {
    return QString::fromLatin1(kFiles[static_cast<std::size_t>(which)]);
}

// Runs on whichever thread first needs the picture: it reads only the program's resources.
QImage decode(Embedded which) {
    const QString name = nameOf(which);
    const QString path = QStringLiteral(":/pictures/") + name;
    QImage image;
    if (name.endsWith(QLatin1String(".bmp"))) {
        const QResource file(path);
        if (file.isValid())
            image = kit::decodeBitmap(file.uncompressedData());
    } else {
        image.load(path, "JPEG");
    }
    // A picture missing from the program is a fault of the build, not of the player's files.
    if (image.isNull())
        throw std::logic_error("embedded picture missing: " + name.toStdString());
    return image;
}

} // namespace

const kit::Picture& picture(Embedded which) {
    static std::array<kit::Picture, kFiles.size()> cache;
    kit::Picture& entry = cache[static_cast<std::size_t>(which)];
    if (entry.source().isEmpty())
        entry =
            kit::Picture(nameOf(which).section(QLatin1Char('.'), 0, 0), [which] { return decode(which); });
    return entry;
}

QIcon programIcon() {
    return QIcon(QStringLiteral(":/pictures/icon.png"));
}

} // namespace assets
