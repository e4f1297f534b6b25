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
};

// UTF-8 with or without a byte order mark is taken as it is; anything else that
// is not UTF-8 is read as Windows Cyrillic (1251), the code page spreadsheets on
// Russian Windows save in, unless it is mostly UTF-8 with some bytes broken, which
// is refused at the line of the first one. UTF-16, other binary data and empty
// files are refused.
SetText setText(QByteArrayView bytes);

} // namespace questions
