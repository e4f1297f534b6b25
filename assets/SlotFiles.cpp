#include "assets/SlotFiles.h"

#include "kit/Application.h"

#include <QDir>
#include <QFile>
#include <filesystem>

namespace assets {

namespace {

// The one environment variable the game reads itself, to find the player's slot bitmaps.
QString dataHome() {
    const QString configured = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

// Any entry counts, a folder or a dangling link too; so does one that cannot
// be looked at, since only "no such entry" says the player has no copy.
bool hasEntry(const QString& path) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(QFile::encodeName(path).toStdString(), error);
    return status.type() != std::filesystem::file_type::not_found;
}

} // namespace

QString playerSlotFolder() {
    return QDir::cleanPath(dataHome() + QStringLiteral("/brannovik"));
}

QString slotFile(const QString& name) {
    const QString playerCopy = playerSlotFolder() + QLatin1Char('/') + name;
    if (hasEntry(playerCopy))
        return playerCopy;
    return kit::Application::current().programFolder() + QLatin1Char('/') + name;
}

} // namespace assets
