// Reads a question set from the bytes of its file, whatever a teacher holds: a
// spreadsheet (.xlsx, .ods, Kahoot's template among them), a text table (CSV),
// a Moodle question bank (Moodle XML, GIFT, Aiken) or JSON lines, told apart by
// their content, never by the file's name. Needs no display.
#pragma once

#include "questions/SetReading.h"

#include <QByteArrayView>

namespace questions {

// The rows read, in file order, and the problems and warnings (sorted by row)
// that kept rows or the whole file out. The rows still have to pass checkRows.
SetReading readSet(QByteArrayView bytes);

} // namespace questions
