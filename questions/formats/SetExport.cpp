// exportSet: the set written whole under a new name, or not at all.
#include "questions/formats/SetWriter.h"

#include "files/RegularFile.h"
#include "questions/formats/XlsxWriter.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace questions {

namespace {

// The bytes of `set` in the format the name asks for, or why there are none.
std::variant<QByteArray, QString> bytesFor(const QString& path, const QuestionSet& set) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("csv"))
        return csvOf(set);
    if (suffix == QStringLiteral("jsonl") || suffix == QStringLiteral("json") ||
        suffix == QStringLiteral("ndjson"))
        return jsonLinesOf(set);
    if (suffix == QStringLiteral("xlsx")) {
        QString why;
        if (std::optional<QByteArray> bytes = xlsxOf(sheetOf(set), &why))
            return std::move(*bytes);
        return QStringLiteral("%1: не записать таблицу: %2").arg(path, why);
    }
    return QStringLiteral(
               "%1: не понять, в каком виде писать: имя должно кончаться на .xlsx (таблица Excel), "
               ".csv (таблица в тексте) или .jsonl (JSON lines)")
        .arg(path);
}

// How giving the written file its name went.
enum class Placed { Done, NameTaken, NoSafeWay, Failed };

// A temporary file beside the target, removed when this goes unless it got the
// target's name.
class TemporaryFile {
  public:
    explicit TemporaryFile(const QString& besides)
        : name_(QFile::encodeName(QFileInfo(besides).absolutePath() + QStringLiteral("/.") +
                                  QFileInfo(besides).fileName() + QStringLiteral(".XXXXXX"))),
          fd_(::mkostemp(name_.data(), O_CLOEXEC)) {}
    ~TemporaryFile() { remove(); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool created() const { return fd_ >= 0; }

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

    // Gives the file the name `path` unless the name is taken, even if it was taken a
    // moment ago; errno is set unless Done. A plain rename(2) would replace a file
    // that appeared meanwhile, so it is never used.
    Placed placeAs(const char* path) {
        if (::link(name_.constData(), path) == 0) {
            remove();
            return Placed::Done;
        }
        if (errno == EEXIST)
            return Placed::NameTaken;
        if (errno != EPERM && errno != EOPNOTSUPP)
            return Placed::Failed;
        // Folders without hard links (vfat and exFAT sticks, some network mounts) may still
        // rename without replacing.
        if (::renameat2(AT_FDCWD, name_.constData(), AT_FDCWD, path, RENAME_NOREPLACE) == 0) {
            close();
            return Placed::Done;
        }
        if (errno == EEXIST)
            return Placed::NameTaken;
        return errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ? Placed::NoSafeWay : Placed::Failed;
    }

  private:
    // The file gets the permissions a newly created file would have (mkstemp gives 0600).
    static mode_t currentUmask() {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }

    void close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    void remove() {
        if (fd_ >= 0)
            ::unlink(name_.constData());
        close();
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
    const std::variant<QByteArray, QString> bytes = bytesFor(path, set);
    if (const QString* why = std::get_if<QString>(&bytes))
        return *why;
    const QString exists =
        QStringLiteral("%1: такой файл уже есть, а выгрузка не пишет поверх файлов: выберите другое имя")
            .arg(path);
    if (QFileInfo::exists(path))
        return exists;
    TemporaryFile temporary(path);
    if (!temporary.created())
        return QStringLiteral("%1: не создать файл: %2").arg(path, files::systemReason(errno));
    if (!temporary.writeDurably(std::get<QByteArray>(bytes)))
        return QStringLiteral("%1: не записать файл: %2").arg(path, files::systemReason(errno));
    switch (temporary.placeAs(QFile::encodeName(path).constData())) {
    case Placed::Done:
        break;
    case Placed::NameTaken:
        return exists;
    case Placed::NoSafeWay:
        return QStringLiteral("%1: эта папка (флешка или сетевой диск?) не умеет давать файлу имя, не "
                              "рискуя затереть другой файл: выгрузите в другую папку и скопируйте файл сюда")
            .arg(path);
    case Placed::Failed:
        return QStringLiteral("%1: не записать файл: %2").arg(path, files::systemReason(errno));
    }
    syncFolder(path);
    return std::nullopt;
}

} // namespace questions
