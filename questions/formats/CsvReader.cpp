#include "questions/formats/CsvReader.h"

#include "questions/SetFormat.h"
#include "questions/TextLines.h"
#include "questions/formats/CsvRecords.h"
#include "questions/formats/TableHeader.h"
#include "questions/formats/TableReader.h"

#include <algorithm>

namespace questions {

namespace {

TableRow rowOf(const CsvRecord& record) {
    TableRow row{record.row, record.line != record.row ? record.line : 0, {}};
    for (const QString& cell : record.cells)
        row.cells.push_back({cell});
    return row;
}

Table tableOf(const std::vector<CsvRecord>& records) {
    Table table{{}, true};
    for (const CsvRecord& record : records)
        table.rows.push_back(rowOf(record));
    return table;
}

// How many header names the first rows show when split by `separator`.
int headerNamesUnder(const CsvRecords& records) {
    int most = 0;
    for (const CsvRecord& record : records.records) {
        if (record.row > kHeaderSearchRows)
            break;
        most = std::max(most, recognisedCells(rowOf(record)));
    }
    return most;
}

// The separator found most often outside quotes on the first line that is not blank.
char commonestSeparator(QByteArrayView utf8) {
    const std::vector<QByteArrayView> lines = physicalLines(utf8);
    const auto first = std::ranges::find_if(
        lines, [](QByteArrayView line) { return !withoutLineEnd(line).trimmed().isEmpty(); });
    std::array<int, kSeparators.size()> counts{};
    bool quoted = false;
    for (const char c : first == lines.end() ? QByteArrayView() : *first) {
        quoted ^= c == '"';
        for (std::size_t i = 0; i < kSeparators.size(); ++i)
            counts[i] += !quoted && c == kSeparators[i];
    }
    return kSeparators[std::size_t(std::ranges::max_element(counts) - counts.begin())];
}

} // namespace

SetReading readCsv(QByteArrayView utf8) {
    // The header stands among the first lines: only they are split each way.
    const std::vector<QByteArrayView> lines = physicalLines(utf8);
    const QByteArrayView start =
        lines.size() <= kHeaderSearchRows ? utf8 : utf8.first(lines[kHeaderSearchRows].data() - utf8.data());
    char separator = commonestSeparator(utf8);
    int bestNames = 0;
    for (const char candidate : kSeparators)
        if (const int names = headerNamesUnder(readCsvRecords(start, candidate)); names > bestNames) {
            bestNames = names;
            separator = candidate;
        }
    CsvRecords records = readCsvRecords(utf8, separator);
    std::erase_if(records.records, [](const CsvRecord& record) {
        return std::ranges::all_of(record.cells,
                                   [](const QString& cell) { return cell.trimmed().isEmpty(); });
    });
    SetReading reading = readTable(tableOf(records.records));
    if (records.error) {
        // Reading stopped there: what the rows after it would add up to is unknown.
        std::erase_if(reading.problems, [](const SetProblem& problem) { return problem.line == 0; });
        reading.problems.push_back(*records.error);
    }
    reading.format = QStringLiteral("CSV");
    return reading;
}

} // namespace questions
