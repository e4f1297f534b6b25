// Whether an Excel number format shows a number in scientific or date form.
#pragma once

#include "questions/formats/Spreadsheet.h"

#include <QStringView>
#include <cstddef>

namespace questions {

// The kind of a number shown with the format `id`: by `code` when the file
// gives one, else by the built-in formats Excel numbers without writing them.
TableCell::Kind numberFormatKind(std::size_t id, QStringView code);

} // namespace questions
