// Reads a question set from the bytes of its file: CSV or JSON lines, told apart
// by their content, never by the file's name. Needs no display.
#pragma once

#include "questions/SetReading.h"

#include <QByteArrayView>

namespace questions {

// The rows read, in file order, and the problems (sorted by line) that kept rows
// or the whole file out. The rows still have to pass checkRows.
SetReading readSet(QByteArrayView bytes);

} // namespace questions
