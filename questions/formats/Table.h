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
        Number,           // a spreadsheet's number (or boolean, 1 or 0)
        ScientificNumber, // a number the sheet shows as 3.00E+08: most likely a text it turned into one
        DateTime,         // a number the sheet shows as a date or a time
    };
    // Numbers as their shortest exact decimal, never in exponent form ("300000000", "0.5");
    // a date or time as the sheet shows it where the file keeps that (.ods), else its serial value.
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
