// Rows of a set saved as a text table (CSV), the way spreadsheets save it.
#pragma once

#include "questions/SetReading.h"

#include <QByteArrayView>

namespace questions {

// `utf8` is the file's text. Its separator is the one of kSeparators under which a
// header row shows among the first rows.
SetReading readCsv(QByteArrayView utf8);

} // namespace questions
