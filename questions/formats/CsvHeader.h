// The header row of a CSV set: which separator it uses and which cell holds
// which column.
#pragma once

#include "questions/formats/CsvRecords.h"

#include <array>

namespace questions {

enum Column { LevelColumn, QuestionColumn, AColumn, BColumn, CColumn, DColumn, KeyColumn, ColumnCount };

struct Separator {
    char separator = ';';
    std::optional<SetProblem> problem;
};

// `;` or `,`, whichever the header line (its text, on line `line`) has outside quotes.
Separator separatorOf(QByteArrayView headerLine, int line);

struct CsvHeader {
    std::array<int, ColumnCount> cellOf{}; // the cell each column is in
    int width = 0;                         // the header's cells, empty ones at its end left out
    std::vector<SetProblem> problems;
};

// Column names are Latin, in any order and case; a lone Cyrillic А or С, which
// looks the same, is read as its Latin twin.
CsvHeader readHeader(const CsvRecord& header);

// The number of cells of `record` that count against a header `width` cells wide:
// empty cells past the header's last one, which spreadsheets add, do not.
int cellsUsed(const QStringList& cells, int width);

} // namespace questions
