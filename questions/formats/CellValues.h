// The level and the key of a CSV row, read from their cells.
#pragma once

#include <QString>

namespace questions {

// A cell's number, or why there is none.
struct CellValue {
    int value = 0;
    QString problem; // empty when the value was read
};

// A whole number, blanks around it allowed; the rules check its range.
CellValue levelCell(const QString& cell);

// 1..4, or A..D in Latin letters of either case. Cyrillic А and С, which look
// the same, are read as A and C; any other Cyrillic letter is refused, В with
// its own reason. A number outside 1..4 is left to the rules.
CellValue keyCell(const QString& cell);

} // namespace questions
