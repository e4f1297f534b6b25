// The bytes of a set file as UTF-8 text: the encoding told from the bytes
// themselves, and the files that are not text at all refused.
#pragma once

#include "questions/SetRow.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace questions {

struct SetText {
    QByteArray utf8;                   // without a byte order mark
    std::optional<SetProblem> problem; // why the bytes are no set's text
    QString encoding;                  // what the bytes were found to be in: "UTF-8", "KOI8-R"…
};

// UTF-8 with or without a byte order mark is taken as it is, unless it is mostly
// UTF-8 with some bytes broken, which is refused at the line of the first one.
// UTF-16 is read by its byte order mark or its zero bytes. Anything else is read
// in the Cyrillic code page a charset detector names, when that reads clean
// (Cyrillic8Bit.h). Other binary data, empty files and text whose Russian letters
// were lost as "?" are refused.
SetText setText(QByteArrayView bytes);

} // namespace questions
