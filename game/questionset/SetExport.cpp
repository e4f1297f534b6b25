// exportSet: the set written whole under a new name, or not at all.
#include "game/questionset/SetWriter.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

std::optional<QByteArray> bytesFor(const QString& path, const QuestionSet& set) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("csv"))
        return csvOf(set);
    if (suffix == QStringLiteral("jsonl") || suffix == QStringLiteral("json") ||
        suffix == QStringLiteral("ndjson"))
        return jsonLinesOf(set);
    return std::nullopt;
}

// A temporary file beside the target, removed when this goes (the target keeps its
// own link to the data).
class TemporaryFile {
  public:
    explicit TemporaryFile(const QString& besides)
        : name_(QFile::encodeName(QFileInfo(besides).absolutePath() + QStringLiteral("/.") +
                                  QFileInfo(besides).fileName() + QStringLiteral(".XXXXXX"))),
          fd_(::mkostemp(name_.data(), O_CLOEXEC)) {}
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
            ::unlink(name_.constData());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool created() const { return fd_ >= 0; }
    const char* name() const { return name_.constData(); }

    // Writes all of `bytes` and waits until they are on the disk; false with errno set if not.
    bool writeDurably(QByteArrayView bytes) {
        while (!bytes.isEmpty()) {
            const ssize_t written = ::write(fd_, bytes.data(), std::size_t(bytes.size()));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return false;
            bytes = bytes.sliced(written);
        }
        return ::fchmod(fd_, 0666 & ~currentUmask()) == 0 && ::fsync(fd_) == 0;
    }

  private:
    // The file gets the permissions a newly created file would have (mkstemp gives 0600).
    static mode_t currentUmask() {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }

    QByteArray name_;
    int fd_;
};

void syncFolder(const QString& path) {
    const int folder =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

std::optional<QString> exportSet(const QString& path, const QuestionSet& set) {
    const std::optional<QByteArray> bytes = bytesFor(path, set);
    if (!bytes)
        return QStringLiteral(
                   "%1: не понять, в каком виде писать: имя должно кончаться на .csv (таблица) или "
                   ".jsonl (JSON lines)")
            .arg(path);
    const QString exists =
        QStringLiteral("%1: такой файл уже есть, а выгрузка не пишет поверх файлов: выберите другое имя")
            .arg(path);
    if (QFileInfo::exists(path))
        return exists;
    TemporaryFile temporary(path);
    if (!temporary.created())
        return QStringLiteral("%1: не создать файл: %2").arg(path, systemReason(errno));
    if (!temporary.writeDurably(*bytes))
        return QStringLiteral("%1: не записать файл: %2").arg(path, systemReason(errno));
    // link(2), unlike rename(2), fails when the name is taken, even if it was taken a moment ago.
    if (::link(temporary.name(), QFile::encodeName(path).constData()) != 0)
        return errno == EEXIST ? exists
                               : QStringLiteral("%1: не записать файл: %2").arg(path, systemReason(errno));
    syncFolder(path);
    return std::nullopt;
}

} // namespace game
