// The questions of a table, whatever file it came from: the header found, each
// row after it read as a question, levels given from the order when the table
// has none, and every cell a spreadsheet seems to have changed warned of.
#pragma once

#include "questions/SetReading.h"
#include "questions/formats/Table.h"

namespace questions {

// The rows, problems and warnings of `table`, and where its header was found.
SetReading readTable(const Table& table);

} // namespace questions
