// Rows of a set saved as JSON lines: one object a line, as tools/bank-dump prints them.
#pragma once

#include "questions/SetReading.h"

#include <QByteArrayView>

namespace questions {

// Each non-blank line is {"level":L,"question":"...","answers":["...","...","...","..."],"key":K};
// other fields ("slot") are ignored, since the order of the lines gives the slots.
SetReading readJsonLines(QByteArrayView utf8);

} // namespace questions
