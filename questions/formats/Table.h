// A question table as every table format gives it: rows of cells with the row
// numbers a spreadsheet shows. Text tables (CSV) and spreadsheets (.xlsx, .ods)
// both become one, so that one reader finds the header and reads the questions.
#pragma once

#include <QString>
#include <vector>

namespace questions {

struct TableCell {
    enum class Kind {
        Text,
        Number,           // a spreadsheet's number, as its shortest exact decimal
        ScientificNumber, // a number the sheet shows as 3.00E+08
        DateTime,         // a number the sheet shows as a date or a time
    };
    QString text;
    Kind kind = Kind::Text;
};

struct TableRow {
    int row;                      // 1-based, as a spreadsheet shows it
    int line = 0;                 // a text file's line the row starts on, when it differs from `row`
    std::vector<TableCell> cells; // column A first
};

struct Table {
    std::vector<TableRow> rows; // rows with no cells are left out
    // Text tables check that a row has no more cells than its header: a separator
    // left unquoted in a cell shows that way.
    bool textFile = false;
};

// "A", "B", …, "Z", "AA" for column 0, 1, …, 25, 26.
QString columnLetter(int column);

} // namespace questions
