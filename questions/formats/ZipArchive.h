// A zip archive held in memory, read through libzip, trusting nothing its
// directory declares.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>
#include <optional>

struct zip;

namespace questions {

class ZipArchive {
  public:
    // Null when `bytes` hold no readable zip directory. The archive reads
    // from `bytes`, which must outlive it.
    static std::unique_ptr<ZipArchive> open(QByteArrayView bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool contains(const char* name) const;
    // The sum of the sizes the directory declares for the entries unpacked,
    // saturating at `limit`.
    qint64 declaredUnpackedSize(qint64 limit) const;
    // The entry's size as the directory declares it; none when it is missing.
    std::optional<qint64> declaredSize(const char* name) const;
    // The entry unpacked; throws SheetRefusal when it is missing, cannot be
    // unpacked, or unpacks to more than the directory declares for it, so
    // that the declared sizes bound what is unpacked; and when all the reads
    // together unpack more than kMaxUnpackedBytes, so that an entry named
    // many times is not unpacked without end.
    QByteArray read(const char* name) const;

  private:
    explicit ZipArchive(zip* archive) : archive_(archive) {}
    zip* archive_;
    mutable qint64 unpacked_ = 0; // by every read so far
};

} // namespace questions
