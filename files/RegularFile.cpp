/*
 * Opens a path, checks the opened descriptor's type and size, then reads to the end of the file
 * into a buffer that grows up to the cap plus one byte. Checking the descriptor rather than the
 * path means the file examined is the one read. Each failure leaves through failed(), which pairs
 * empty bytes with a reason.
 */
#include "files/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// Owns the descriptor, so every early return closes it. Copying is deleted because two owners
// would close the same number twice.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int get() const { return fd_; }

  private:
    int fd_;
};

FileRead failed(ReadFailure::Kind kind, int error = 0, qint64 size = -1) {
    return {{}, ReadFailure{kind, error, size}};
}

} // namespace

FileRead readRegularFile(const QString& path, qint64 maxBytes) {
    // O_NONBLOCK keeps a FIFO from blocking the open; anything but a regular file is then refused.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return failed(errno == ENOENT ? ReadFailure::Kind::Missing : ReadFailure::Kind::Unreadable, errno);
    struct stat status {};
    // errno is copied into the result before the destructor of file runs, as close may change it.
    if (::fstat(file.get(), &status) != 0)
        return failed(ReadFailure::Kind::Unreadable, errno);
    if (S_ISDIR(status.st_mode))
        return failed(ReadFailure::Kind::Folder, EISDIR);
    if (!S_ISREG(status.st_mode))
        return failed(ReadFailure::Kind::NotRegular, EINVAL);
    if (status.st_size > maxBytes)
        return failed(ReadFailure::Kind::TooLarge, 0, qint64(status.st_size));

    // Room for one byte past the size seen, so that a file grown since shows; more as it keeps growing,
    // never past the cap and one.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (true) {
        // A full buffer must grow before the next read: asking for zero bytes would return 0 and
        // look like the end of the file. With a cap of 1000 and a size seen of 400, the buffer
        // goes 401, 802, 1001; filling 1001 means too large.
        if (size == bytes.size()) {
            if (size > maxBytes)
                return failed(ReadFailure::Kind::TooLarge);
            bytes.resize(qsizetype(std::min<qint64>(qint64(size) * 2, maxBytes + 1)));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + size, std::size_t(bytes.size() - size));
        // A signal interrupted the read before any byte came, so the same read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(ReadFailure::Kind::Unreadable, errno);
        if (got == 0)
            break;
        size += got;
    }
    if (size > maxBytes)
        return failed(ReadFailure::Kind::TooLarge);
    bytes.truncate(size);
    return {std::move(bytes), std::nullopt};
}

QString systemReason(int error) {
    QString reason = QString::fromLocal8Bit(std::generic_category().message(error).c_str());
    while (!reason.isEmpty() && (reason.back() == u'.' || reason.back().isSpace()))
        reason.chop(1);
    return reason;
}

} // namespace files
