// Reads a regular file whole, up to a size cap: what every reader of a file the
// player names (a slot bitmap, a question set) needs before it looks at the bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace files {

// Why a file was not read. Each reader words it for its own messages.
struct ReadFailure {
    enum class Kind {
        Missing,    // nothing of that name
        Folder,     // a folder of that name
        NotRegular, // a pipe, a device, a socket
        TooLarge,   // over the cap
        Unreadable, // the system refused: see `error`
    };
    Kind kind;
    int error = 0;    // the errno value behind Missing and Unreadable
    qint64 size = -1; // TooLarge: the size the file said it had, or -1 when it grew while read
};

struct FileRead {
    QByteArray bytes; // empty when failed
    std::optional<ReadFailure> failure;
};

// The bytes of the file at `path`, never more than `maxBytes` of them: a larger file
// fails as TooLarge, also when it grows past the cap while it is read. A pipe or a
// device is refused without waiting on it, so a wrong name never hangs the program.
FileRead readRegularFile(const QString& path, qint64 maxBytes);

// The system's own words for an errno value, without a closing full stop.
QString systemReason(int error);

} // namespace files
