/*
 * Opens a zip held in memory through libzip and unpacks its entries by name. The libzip handle
 * belongs to the object that open returns and lives until its destructor. The size queries look
 * only at the directory and unpack nothing; read starts from the size found there and holds the
 * real data to it chunk by chunk. A running total of unpacked bytes carries over from one read of
 * an archive to the next.
 */
#include "questions/formats/ZipArchive.h"

#include "questions/formats/SheetRefusal.h"

#include <algorithm>
#include <limits>
#include <zip.h>

namespace questions {

namespace {

constexpr qint64 kReadChunk = 64 * 1024;

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFile = std::unique_ptr<zip_file_t, FileCloser>;

QString entryName(const char* name) {
    return QString::fromUtf8(name);
}

std::optional<zip_stat_t> statOf(zip_t* archive, const char* name) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    return stat;
}

} // namespace

std::unique_ptr<ZipArchive> ZipArchive::open(QByteArrayView bytes) {
    if (bytes.isEmpty()) // libzip takes no bytes for an archive with no entries
        return nullptr;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // A successful open takes over the source, which then goes with the archive; after a failed
    // one it is still ours to free.
    if (source && !archive)
        zip_source_free(source);
    zip_error_fini(&error);
    return archive ? std::unique_ptr<ZipArchive>(new ZipArchive(archive)) : nullptr;
}

ZipArchive::~ZipArchive() {
    zip_discard(archive_);
}

bool ZipArchive::contains(const char* name) const {
    return zip_name_locate(archive_, name, 0) >= 0;
}

qint64 ZipArchive::declaredUnpackedSize(qint64 limit) const {
    qint64 total = 0;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    // Each size is cut to the limit before it is added, and the loop ends once the limit is
    // reached: with a limit of 100, sizes 60 and 70 sum to 130 and 100 is returned. Entries
    // without a known size add nothing.
    for (zip_int64_t index = 0; index < count && total < limit; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive_, zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
            total += qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(limit)));
    }
    return std::min(total, limit);
}

std::optional<qint64> ZipArchive::declaredSize(const char* name) const {
    const std::optional<zip_stat_t> stat = statOf(archive_, name);
    if (!stat)
        return std::nullopt;
    return qint64(std::min<zip_uint64_t>(stat->size, zip_uint64_t(std::numeric_limits<qint64>::max())));
}

QByteArray ZipArchive::read(const char* name) const {
    const std::optional<qint64> declared = declaredSize(name);
    if (!declared)
        throw damagedSpreadsheet(QStringLiteral("в архиве нет части «%1»").arg(entryName(name)));
    const ZipFile file(zip_fopen(archive_, name, 0));
    if (!file)
        throw damagedSpreadsheet(QStringLiteral("часть «%1» не распаковывается").arg(entryName(name)));
    QByteArray content;
    // One byte past the declared size is asked for, so that an entry that
    // unpacks to more shows it, and reading to its end checks its checksum.
    for (;;) {
        // With 10 bytes declared, 11 are asked for. If 10 arrive, the next pass asks for 1, gets 0
        // and returns; if 11 arrive, the size check below throws.
        const qint64 room = *declared + 1 - content.size();
        const qsizetype before = content.size();
        // Growing by a chunk at a time keeps the buffer in step with what really unpacks, whatever
        // size is declared.
        content.resize(before + qsizetype(std::min(room, kReadChunk)));
        const zip_int64_t got =
            zip_fread(file.get(), content.data() + before, zip_uint64_t(content.size() - before));
        if (got < 0)
            throw damagedSpreadsheet(QStringLiteral("часть «%1» не распаковывается").arg(entryName(name)));
        content.resize(before + qsizetype(got));
        // Counted before the checks below, so a read that they end with a throw still uses up the
        // shared allowance.
        unpacked_ += got;
        if (unpacked_ > kMaxUnpackedBytes)
            throw unpacksTooLarge();
        if (content.size() > *declared)
            throw damagedSpreadsheet(
                QStringLiteral("часть «%1» распаковывается в больший размер, чем записано в архиве")
                    .arg(entryName(name)));
        if (got == 0)
            return content;
    }
}

} // namespace questions
