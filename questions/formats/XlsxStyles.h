// How the cell formats of an .xlsx show numbers.
#pragma once

#include "questions/formats/Spreadsheet.h"

#include <QByteArray>

namespace questions {

// The kind each cell format (by its index in cellXfs) gives the numbers
// shown with it. Throws SheetRefusal when the styles part cannot be read.
std::vector<TableCell::Kind> xlsxFormatKinds(const QByteArray& part);

} // namespace questions
