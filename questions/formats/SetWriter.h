// Writes a question set in the formats the set reader reads.
#pragma once

#include "questions/QuestionSet.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace questions {

// UTF-8 with a byte order mark, `;` between cells, CR LF line ends and the header
// level;question;a;b;c;d;key, the key as 1..4: what spreadsheets open as it is.
QByteArray csvOf(const QuestionSet& set);

// One JSON object a line in level and slot order:
// {"level":1,"slot":1,"question":"...","answers":["...","...","...","..."],"key":3}
QByteArray jsonLinesOf(const QuestionSet& set);

// Writes `set` to `path` as an Excel table (.xlsx, XlsxWriter.h), CSV (.csv) or JSON
// lines (.jsonl, .json, .ndjson), whole
// or not at all, and never over an existing file. Nothing on success, else what
// went wrong, in Russian, for the player.
std::optional<QString> exportSet(const QString& path, const QuestionSet& set);

} // namespace questions
