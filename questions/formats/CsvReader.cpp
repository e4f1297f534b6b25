#include "questions/formats/CsvReader.h"

#include "questions/formats/CellValues.h"
#include "questions/formats/CsvHeader.h"
#include "questions/RussianCount.h"
#include "questions/TextLines.h"

#include <algorithm>

namespace questions {

namespace {

bool allBlank(const QStringList& cells) {
    return std::ranges::all_of(cells, [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

QString cellText(const CsvRecord& record, const CsvHeader& header, Column column) {
    return record.cells[header.cellOf[column]].normalized(QString::NormalizationForm_C);
}

// Adds the row a record holds, or the problems that keep it out.
void readRow(const CsvRecord& record, const CsvHeader& header, SetReading& reading) {
    const int used = cellsUsed(record.cells, header.width);
    if (used != header.width) {
        reading.problems.push_back(
            {record.line,
             QStringLiteral("в строке %1, а столбцов в заголовке %2: %3")
                 .arg(russianCount(used, "ячейка", "ячейки", "ячеек"), QString::number(header.width),
                      used < header.width ? QStringLiteral("заполните все столбцы")
                                          : QStringLiteral("уберите лишние ячейки, а текст с разделителем "
                                                           "заключите в кавычки"))});
        return;
    }
    const CellValue level = levelCell(record.cells[header.cellOf[LevelColumn]]);
    const CellValue key = keyCell(record.cells[header.cellOf[KeyColumn]]);
    for (const CellValue& value : {level, key})
        if (!value.problem.isEmpty())
            reading.problems.push_back({record.line, value.problem});
    if (!level.problem.isEmpty() || !key.problem.isEmpty())
        return;
    reading.rows.push_back({record.line,
                            level.value,
                            {cellText(record, header, QuestionColumn),
                             {cellText(record, header, AColumn), cellText(record, header, BColumn),
                              cellText(record, header, CColumn), cellText(record, header, DColumn)},
                             key.value}});
}

} // namespace

SetReading readCsv(QByteArrayView utf8) {
    SetReading reading;
    const std::vector<QByteArrayView> lines = physicalLines(utf8);
    const auto headerLine = std::ranges::find_if(
        lines, [](QByteArrayView line) { return !withoutLineEnd(line).trimmed().isEmpty(); });
    if (headerLine == lines.end())
        return reading;
    const Separator separator = separatorOf(*headerLine, int(headerLine - lines.begin()) + 1);
    if (separator.problem) {
        reading.problems.push_back(*separator.problem);
        return reading;
    }
    CsvRecords records = readCsvRecords(utf8, separator.separator);
    if (records.error)
        reading.problems.push_back(*records.error);
    std::erase_if(records.records, [](const CsvRecord& record) { return allBlank(record.cells); });
    if (records.records.empty())
        return reading;
    const CsvHeader header = readHeader(records.records.front());
    if (!header.problems.empty()) {
        reading.problems.insert(reading.problems.end(), header.problems.begin(), header.problems.end());
        return reading;
    }
    for (auto record = records.records.begin() + 1; record != records.records.end(); ++record)
        readRow(*record, header, reading);
    return reading;
}

} // namespace questions
