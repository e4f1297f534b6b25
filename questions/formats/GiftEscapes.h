// GIFT's escapes: a backslash before ~ = # { } : \ makes it plain text, and \n
// is a line break.
#pragma once

#include <QString>
#include <QStringView>

namespace questions {

// Where `needle` first stands unescaped in `text` at or after `from` (which must
// not split an escape), or -1.
qsizetype findUnescaped(QStringView text, QStringView needle, qsizetype from = 0);

// `text` with its escapes undone; a backslash before any other character stays.
QString unescaped(QStringView text);

} // namespace questions
