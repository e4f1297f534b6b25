/*
 * Builds zip archives with libzip and hands them back as bytes. Both building functions go through
 * zipped(), which adds the parts to an archive over a growing memory buffer, closes it and then
 * reads the buffer out. libzip fetches the contents during the close, so the parts and the state
 * of the blanks must live until then. withDeclaredSize works differently: it patches the size
 * fields in the bytes of a finished archive.
 */
#include "ZipFixture.h"

#include <QtEndian>
#include <cstring>
#include <stdexcept>
#include <zip.h>

namespace test_zip {

namespace {

// Blanks handed to libzip a piece at a time.
struct Blanks {
    qint64 size;
    qint64 given = 0;
};

// libzip's callback for a source: `command` says what is wanted, `data` is the buffer to fill and
// the result is usually a byte count.
zip_int64_t giveBlanks(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    Blanks& blanks = *static_cast<Blanks*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Starting again from zero lets libzip open the source more than once and get the same
        // blanks.
        blanks.given = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // The last piece is cut to what is left, and then 0 marks the end: 10000 blanks read 8192
        // at a time come as 8192, 1808 and 0.
        const qint64 piece = std::min<qint64>(qint64(length), blanks.size - blanks.given);
        std::memset(data, ' ', std::size_t(piece));
        blanks.given += piece;
        return piece;
    }
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = zip_uint64_t(blanks.size);
        // libzip ignores a stat field whose bit in `valid` is not set.
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default: // close, free, error: nothing held, nothing to report
        return 0;
    }
}

// The parts, and the part libzip reads from `blanks` when there is one.
QByteArray zipped(const std::vector<Part>& parts, const QByteArray& blanksName, Blanks* blanks) {
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // zip_close gives up the archive's reference to the buffer; this extra one keeps the buffer
    // readable afterwards, until zip_source_free below.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    for (const Part& part : parts)
        zip_file_add(
            archive, part.name.constData(),
            zip_source_buffer(archive, part.content.constData(), zip_uint64_t(part.content.size()), 0), 0);
    if (blanks) {
        const zip_int64_t index = zip_file_add(archive, blanksName.constData(),
                                               zip_source_function(archive, giveBlanks, blanks), 0);
        // Level 1 is the fastest deflate, and a run of equal bytes still packs well with it.
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error(zip_strerror(archive));
    zip_source_open(buffer);
    // The position at the end is the size of the archive, needed to allocate `bytes` before
    // reading from the start.
    zip_source_seek(buffer, 0, SEEK_END);
    QByteArray bytes(qsizetype(zip_source_tell(buffer)), Qt::Uninitialized);
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), zip_uint64_t(bytes.size()));
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

} // namespace

QByteArray zipOf(const std::vector<Part>& parts) {
    return zipped(parts, {}, nullptr);
}

QByteArray zipWithBlanks(const std::vector<Part>& parts, const QByteArray& name, qint64 size) {
    Blanks blanks{size};
    return zipped(parts, name, &blanks);
}

QByteArray withDeclaredSize(QByteArray zip, const QByteArray& name, quint32 size) {
    const auto at = [&](qsizetype offset) { return reinterpret_cast<uchar*>(zip.data()) + offset; };
    // Each central directory record names its part and where its local header is.
    for (qsizetype entry = zip.indexOf("PK\x01\x02"); entry >= 0;
         entry = zip.indexOf("PK\x01\x02", entry + 4)) {
        // A central directory record is 46 fixed bytes followed by the name. The name's length is
        // at 28, the unpacked size at 24 and the offset of the local header at 42; in the local
        // header the unpacked size is at 22.
        const quint16 nameLength = qFromLittleEndian<quint16>(at(entry + 28));
        if (zip.mid(entry + 46, nameLength) != name)
            continue;
        const quint32 local = qFromLittleEndian<quint32>(at(entry + 42));
        qToLittleEndian(size, at(entry + 24));
        qToLittleEndian(size, at(local + 22));
        return zip;
    }
    throw std::invalid_argument("no such part");
}

} // namespace test_zip
