// The header row of a question table: found among the first rows (title rows may
// stand above it), and which cell holds which column.
#pragma once

#include "questions/SetFormat.h"
#include "questions/SetRow.h"
#include "questions/formats/Table.h"

#include <array>
#include <vector>

namespace questions {

// The header may stand this far down, below title rows.
constexpr int kHeaderSearchRows = 10;

struct TableHeader {
    std::size_t index = 0;                // of the header among the table's rows
    std::array<int, kColumnKinds> cellOf; // the cell each column is in, -1 when absent
    AnswerNaming naming = AnswerNaming::Latin;
    int width = 0; // up to its last cell that is not empty
    std::vector<SetProblem> problems;
    std::vector<SetProblem> warnings;

    bool has(Column column) const { return cellOf[std::size_t(column)] >= 0; }
};

// The first row among the first kHeaderSearchRows that names the question and an
// answer; without one, the first row, with its problems. `table` has a row.
TableHeader findHeader(const Table& table);

// Whether one of the first kHeaderSearchRows rows names the question and an answer.
bool hasHeader(const Table& table);

// How many cells a header would recognise: what tells a table's separator.
int recognisedCells(const TableRow& row);

} // namespace questions
