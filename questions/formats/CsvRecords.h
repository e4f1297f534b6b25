// The records of CSV text as libcsv reads them, each with the line of the text
// it starts on.
#pragma once

#include "questions/SetRow.h"

#include <QByteArrayView>
#include <QStringList>
#include <optional>
#include <vector>

namespace questions {

struct CsvRecord {
    int line;          // the line of the text it starts on
    int row;           // the row a spreadsheet shows it in: line breaks inside cells do not count
    QStringList cells; // exactly as written: quotes undone, blanks kept
};

struct CsvRecords {
    std::vector<CsvRecord> records;  // blank lines give none
    std::optional<SetProblem> error; // a quote out of place; reading stops there
};

// RFC 4180 records of UTF-8 text whose cells are split by `separator`.
CsvRecords readCsvRecords(QByteArrayView utf8, char separator);

} // namespace questions
