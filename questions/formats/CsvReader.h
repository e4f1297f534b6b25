// Rows of a set saved as CSV, the way spreadsheets save it.
#pragma once

#include "questions/SetReading.h"

#include <QByteArrayView>

namespace questions {

// `utf8` is the file's text; its first non-blank line is the header.
SetReading readCsv(QByteArrayView utf8);

} // namespace questions
