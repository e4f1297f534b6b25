/*
 * Collects cells into one map per sheet, from row to a vector of cells, so that a reader may
 * deliver them in any order. addSheet must come first, since setCell takes the index it returned
 * and throws on one that was never given out. Each cap is checked as the cell arrives, before it
 * is stored, so an oversized file stops early. finish then copies the maps out as sheets with rows
 * in ascending order.
 */
#include "questions/formats/SheetGrid.h"

#include "questions/formats/SheetLimits.h"
#include "questions/formats/SheetRefusal.h"

#include <QLocale>
#include <limits>

namespace questions {

namespace {

// Row 0, column 27 reads "AB1".
QString cellName(qint64 row, qint64 column) {
    return columnLetter(int(column)) + QString::number(row + 1);
}

QString count(int n) {
    return QLocale(QLocale::Russian).toString(n);
}

} // namespace

int SheetGrid::addSheet(const QString& name) {
    // Tested before adding: sheet 1,000 is taken, the next one throws.
    if (int(sheets_.size()) == kMaxSheets)
        throw SheetRefusal{QStringLiteral("в файле больше %1 листов: оставьте только листы с вопросами")
                               .arg(count(kMaxSheets))};
    sheets_.push_back({name, {}});
    return int(sheets_.size()) - 1;
}

void SheetGrid::setCell(int sheet, qint64 row, qint64 column, TableCell cell) {
    // This comes before the range and cap checks, so an empty cell far to the right neither
    // refuses the file nor counts as a filled row.
    if (cell.text.isEmpty())
        return;
    // One below the largest int, because finish adds 1 to the row as an int. The check also makes
    // the narrowing casts below lossless.
    constexpr qint64 lastIndex = std::numeric_limits<int>::max() - 1;
    if (sheet < 0 || sheet >= int(sheets_.size()) || row < 0 || column < 0 || row > lastIndex ||
        column > lastIndex)
        throw damagedSpreadsheet(QStringLiteral("в нём ячейка за пределами листа"));
    GridSheet& grid = sheets_[sheet];
    if (column >= kMaxColumns)
        throw SheetRefusal{
            QStringLiteral("на листе «%1» заполнена ячейка %2, а вопросы занимают столбцы от A до %3: "
                           "уберите всё, что правее столбца %3")
                .arg(grid.name, cellName(row, column), columnLetter(kMaxColumns - 1))};
    if (cell.text.size() > kMaxCellChars)
        throw SheetRefusal{QStringLiteral("на листе «%1» в ячейке %2 больше %3 знаков: столько в вопрос не "
                                          "помещается; сократите текст")
                               .arg(grid.name, cellName(row, column), count(kMaxCellChars))};
    // try_emplace leaves an existing row as it is, so only the first cell of a row raises the
    // count, which runs over all the sheets together.
    auto [cells, added] = grid.rows.try_emplace(int(row));
    if (added && ++filledRows_ > kMaxFilledRows)
        throw SheetRefusal{
            QStringLiteral("в файле больше %1 заполненных строк: столько вопросов в один набор не "
                           "входит; разделите их на несколько файлов")
                .arg(count(kMaxFilledRows))};
    // Gaps are filled with empty cells: a first cell in column D (index 3) makes a vector of four.
    // It never shrinks, so an earlier cell further right stays.
    std::vector<TableCell>& rowCells = cells->second;
    if (rowCells.size() <= std::size_t(column))
        rowCells.resize(std::size_t(column) + 1);
    rowCells[std::size_t(column)] = std::move(cell);
}

std::vector<Sheet> SheetGrid::finish() const {
    std::vector<Sheet> sheets;
    sheets.reserve(sheets_.size());
    for (const GridSheet& grid : sheets_) {
        Sheet& sheet = sheets.emplace_back(Sheet{grid.name, {}});
        // Row numbers keep their gaps: stored rows 0 and 4 come out as 1 and 5. The 0 means no
        // separate text line.
        for (const auto& [row, cells] : grid.rows)
            sheet.rows.push_back({row + 1, 0, cells});
    }
    return sheets;
}

} // namespace questions
