#include "questions/formats/SpreadsheetSet.h"

#include "questions/formats/TableHeader.h"
#include "questions/formats/TableReader.h"

#include <algorithm>

namespace questions {

namespace {

// Kahoot's template says what it wants of a column after its name: "Question - max 120 characters".
bool isKahootHeader(const TableRow& header) {
    return std::ranges::any_of(
        header.cells, [](const TableCell& cell) { return cell.text.contains(QLatin1StringView(" - max ")); });
}

QString formatOf(ZipKind kind, bool kahoot) {
    if (kahoot)
        return kind == ZipKind::Ods ? QStringLiteral("таблица Kahoot (.ods)")
                                    : QStringLiteral("таблица Kahoot (.xlsx)");
    return kind == ZipKind::Ods ? QStringLiteral("таблица OpenDocument (.ods)")
                                : QStringLiteral("таблица Excel (.xlsx)");
}

} // namespace

SetReading readSpreadsheet(QByteArrayView bytes, ZipKind kind) {
    const Workbook workbook = readWorkbook(bytes);
    SetReading reading;
    // Set for the early returns below; the reading from readTable overwrites it later.
    reading.format = formatOf(kind, false);
    if (!workbook.problem.isEmpty()) {
        reading.problems.push_back({0, workbook.problem});
        return reading;
    }
    // The first sheet with a header; without one, the first sheet with anything on it, for its problems.
    const auto isRead = [](const Sheet& sheet) { return hasHeader(Table{sheet.rows, false}); };
    auto sheet = std::ranges::find_if(workbook.sheets, isRead);
    // With a filled page of notes first and a sheet with a header second, the search above has
    // already taken the second. This fallback runs only when no sheet has a header.
    if (sheet == workbook.sheets.end())
        sheet = std::ranges::find_if(workbook.sheets, [](const Sheet& sheet) { return !sheet.rows.empty(); });
    if (sheet == workbook.sheets.end()) {
        reading.problems.push_back({0, QStringLiteral("в таблице нет ни одного заполненного листа")});
        return reading;
    }
    // Both searches yield a sheet with at least one row, which findHeader needs. The false marks
    // it as no text file.
    const Table table{sheet->rows, false};
    reading = readTable(table);
    reading.format = formatOf(kind, isKahootHeader(table.rows[findHeader(table).index]));
    // Both texts go in with one arg call, so a sheet named with "%2" stays as it is.
    reading.where = QStringLiteral("лист «%1», %2").arg(sheet->name, reading.where);
    // The name is recorded only when the questions are not on the first sheet.
    if (sheet != workbook.sheets.begin())
        reading.sheet = sheet->name;
    return reading;
}

} // namespace questions
