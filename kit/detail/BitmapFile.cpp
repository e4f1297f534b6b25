#include "kit/detail/BitmapFile.h"

#include "kit/BitmapFormat.h"
#include "kit/Error.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

QString systemReason(int error) {
    QString reason = QString::fromLocal8Bit(std::generic_category().message(error).c_str());
    while (!reason.isEmpty() && (reason.back() == u'.' || reason.back().isSpace()))
        reason.chop(1);
    return reason;
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { ::close(fd_); }

    int get() const { return fd_; }

  private:
    int fd_;
};

} // namespace

QByteArray readBitmapFileBytes(const QString& path) {
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    const auto cannotOpen = [&absolutePath](int error) {
        return Error(QString::fromLatin1(bmp::kCannotOpenText).arg(absolutePath, systemReason(error)));
    };

    // O_NONBLOCK keeps a FIFO from blocking the open; anything but a regular file is then refused.
    const int fd = ::open(QFile::encodeName(absolutePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw cannotOpen(errno);
    const FileDescriptor file(fd);

    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw cannotOpen(errno);
    if (S_ISDIR(status.st_mode))
        throw cannotOpen(EISDIR);
    if (!S_ISREG(status.st_mode))
        throw cannotOpen(EINVAL);
    if (status.st_size > bmp::kMaxFileSize)
        throw Error(QString::fromLatin1(bmp::kNotValidText));

    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + done, size_t(bytes.size() - done));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw cannotOpen(errno);
        }
        if (count == 0)
            break;
        done += count;
    }
    bytes.truncate(done);
    return bytes;
}

} // namespace kit
