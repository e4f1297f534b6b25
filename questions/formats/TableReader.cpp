/*
 * Turns the rows below a table's header into question rows, collecting problems and warnings on
 * the way. readTable finds the header first and, when it has no problems, hands the table to a
 * Reader. The Reader turns every row that is not blank into a ReadRow, then gives levels if the
 * table has no level column, and last moves out the rows that were not refused. Both steps share
 * rows_, which keeps refused rows too, because a level given by order depends on how many rows
 * there are. A problem in one row does not stop the reading, so one run can report several rows.
 */
#include "questions/formats/TableReader.h"

#include "questions/RussianCount.h"
#include "questions/ShownText.h"
#include "questions/formats/CellValues.h"
#include "questions/formats/LevelSpread.h"
#include "questions/formats/TableHeader.h"

#include <QRegularExpression>

#include <algorithm>

namespace questions {

namespace {

// A row without any cells counts as blank too, since all_of over nothing is true.
bool isBlank(const TableRow& row) {
    return std::ranges::all_of(row.cells,
                               [](const TableCell& cell) { return cell.text.trimmed().isEmpty(); });
}

// What a spreadsheet makes of a text it takes for a number or a date, once saved as text again.
bool looksConverted(const QString& text) {
    // Two shapes match, each over the whole trimmed text: one digit, a fraction and a signed
    // exponent, as in 3.00E+08, or a date with a two- or four-digit year, as in 1.2.24 or
    // 01/02/2024. A plain 1.5 or 300000000 does not match.
    static const QRegularExpression converted(QStringLiteral(
        "^(-?[0-9](\\.|,)[0-9]+E[+-][0-9]+|[0-9]{1,2}[./-][0-9]{1,2}[./-][0-9]{2}([0-9]{2})?)$"));
    return converted.match(text.trimmed()).hasMatch();
}

// One question of the table as read, before it gets its level.
struct ReadRow {
    SetRow row;
    // Stays 0 when the table gives no difficulty or its cell was refused; giveBandLevels passes
    // over such rows.
    int difficulty = 0;
    bool refused = false; // a problem kept it out; it still holds its place in the order
};

// Keeps references to the table, the header and the reading, so all three must outlive it. Good
// for one read(): the rows gather in rows_ and are moved out at the end.
class Reader {
  public:
    Reader(const Table& table, const TableHeader& header, SetReading& reading)
        : table_(table), header_(header), reading_(reading) {}

    void read() {
        for (std::size_t index = header_.index + 1; index < table_.rows.size(); ++index)
            if (!isBlank(table_.rows[index]))
                readRow(table_.rows[index]);
        if (rows_.empty()) {
            reading_.problems.push_back(
                {0, QStringLiteral("в наборе нет ни одного вопроса: впишите вопросы в "
                                   "строки под заголовком")});
            return;
        }
        // Levels must be given before the rows are moved out below. When they cannot be,
        // giveLevels has recorded why, and no row is handed over at all.
        if (!header_.has(Column::Level) && !giveLevels())
            return;
        for (ReadRow& read : rows_)
            if (!read.refused)
                reading_.rows.push_back(std::move(read.row));
    }

  private:
    int cellIndex(Column column) const { return header_.cellOf[std::size_t(column)]; }

    const TableCell& cell(const TableRow& row, Column column) const {
        static const TableCell empty;
        // An absent column is -1, which becomes the largest std::size_t and so fails the bound
        // below. It gets the shared empty cell, just as a row shorter than the header does; that
        // cell is static, so the returned reference stays valid.
        const auto at = std::size_t(cellIndex(column));
        return at < row.cells.size() ? row.cells[at] : empty;
    }

    // Only records the problem: the caller must mark the row refused. Without a cell index the
    // problem concerns the whole row and carries no column letter.
    void refuse(const TableRow& row, const QString& text, int cell = -1) {
        reading_.problems.push_back({row.row, text, cell >= 0 ? columnLetter(cell) : QString(), row.line});
    }

    void warn(const TableRow& row, const QString& text, int cell) {
        reading_.warnings.push_back({row.row, text, columnLetter(cell), row.line});
    }

    // A text table's row may not run past its header: a separator left unquoted in a cell
    // shifts every cell after it.
    bool checkWidth(const TableRow& row) {
        // Blank cells past the header's width are dropped from the end first. With a width of 6, a
        // row of 8 cells whose last two are blank counts as 6 and passes; if only the eighth is
        // blank it counts as 7.
        int used = int(row.cells.size());
        while (used > header_.width && row.cells[std::size_t(used - 1)].text.trimmed().isEmpty())
            --used;
        if (!table_.textFile || used <= header_.width)
            return true;
        refuse(row,
               QStringLiteral("в строке %1, а столбцов в заголовке %2: уберите лишние ячейки, а текст с "
                              "разделителем заключите в кавычки")
                   .arg(russianCount(used, "ячейка", "ячейки", "ячеек"), QString::number(header_.width)));
        return false;
    }

    // The text of a question or answer cell, with what a spreadsheet may have done to it.
    QString text(const TableRow& row, Column column, bool& ok) {
        const TableCell& value = cell(row, column);
        const int at = cellIndex(column);
        // Only a date clears `ok` and so refuses the row; the other suspicious shapes add a
        // warning and keep their text.
        switch (value.kind) {
        case TableCell::Kind::DateTime:
            refuse(
                row,
                QStringLiteral("в ячейке дата или время (%1): таблица приняла текст за дату; задайте столбцу "
                               "текстовый формат и впишите текст заново")
                    .arg(shownText(value.text)),
                at);
            ok = false;
            break;
        case TableCell::Kind::ScientificNumber:
            warn(row,
                 QStringLiteral(
                     "число %1 показано в таблице в виде с порядком (как 3.00E+08): похоже, таблица "
                     "приняла текст за число; если здесь был текст, задайте столбцу текстовый формат и "
                     "впишите его заново")
                     .arg(value.text),
                 at);
            break;
        case TableCell::Kind::Text:
            if (looksConverted(value.text))
                warn(row,
                     QStringLiteral(
                         "«%1» похоже на число или дату, в которые таблица превращает текст: проверьте, "
                         "что здесь написано то, что задумано")
                         .arg(shownText(value.text)),
                     at);
            break;
        case TableCell::Kind::Number:
            break;
        }
        // A text too long for any label is refused by the rules as it is.
        return value.text.size() > LongestText ? value.text
                                               : value.text.normalized(QString::NormalizationForm_C);
    }

    void readRow(const TableRow& row) {
        ReadRow read{{row.row, 0, {}, row.line, false}};
        read.refused = !checkWidth(row);
        // After a failed width check the cells are not read: they may have shifted, and each could
        // add a misleading problem about a value from another column.
        if (!read.refused) {
            // text() clears this flag but never sets it, so one flag covers the question and all
            // answers, and a date in one cell does not keep the others from being checked.
            bool ok = true;
            read.row.question.question = text(row, Column::Question, ok);
            for (std::size_t answer = 0; answer < kAnswerColumns.size(); ++answer)
                read.row.question.answers[answer] = text(row, kAnswerColumns[answer], ok);
            read.refused = !ok;
            // A level column wins over a difficulty column when the table has both. With |= the
            // call to take still runs for a row already refused, so its problems are reported as
            // well.
            if (header_.has(Column::Level))
                read.refused |=
                    !take(row, Column::Level, levelCell(cell(row, Column::Level).text), read.row.level);
            else if (header_.has(Column::Difficulty))
                read.refused |= !take(row, Column::Difficulty,
                                      difficultyCell(cell(row, Column::Difficulty).text), read.difficulty);
            // Read after the answers, because keyCell is given them. A bad key sets keyRefused and
            // not refused, so the row still reaches the reading, with its problem recorded.
            const CellValue key =
                keyCell(cell(row, Column::Key).text, header_.naming, read.row.question.answers);
            read.row.keyRefused = !take(row, Column::Key, key, read.row.question.key);
        }
        rows_.push_back(std::move(read));
    }

    // Records the warning even when there is a problem too. On a problem `into` keeps its old
    // value, which is why a refused difficulty stays 0.
    bool take(const TableRow& row, Column column, const CellValue& value, int& into) {
        if (!value.warning.isEmpty())
            warn(row, value.warning, cellIndex(column));
        if (!value.problem.isEmpty()) {
            refuse(row, value.problem, cellIndex(column));
            return false;
        }
        into = value.value;
        return true;
    }

    // Levels from the order of the rows (within each difficulty, when the table gives one).
    bool giveLevels() {
        // Refused rows are counted, so a mistake in the third row does not move the fourth: it is
        // still spread as index 3.
        const int count = int(rows_.size());
        if (std::optional<SetProblem> problem = spreadProblem(count)) {
            reading_.problems.push_back(*problem);
            return false;
        }
        if (!header_.has(Column::Difficulty)) {
            for (int index = 0; index < count; ++index)
                rows_[std::size_t(index)].row.level = spreadLevel(index, count, 1, LevelCount);
            return true;
        }
        return giveBandLevels();
    }

    bool giveBandLevels() {
        // Counted in a first pass because spreadLevel needs the size of the whole band. Rows of
        // one difficulty need not stand together; only their order among themselves matters.
        std::array<int, kDifficulties> counts{};
        for (const ReadRow& read : rows_)
            if (read.difficulty > 0)
                ++counts[std::size_t(read.difficulty - 1)];
        bool ok = true;
        for (int band = 1; band <= kDifficulties; ++band) {
            const int count = counts[std::size_t(band - 1)];
            // Each difficulty owns kBandLevels levels in a row, each needing at least one question
            // and holding at most PoolCapacity. If a band had 5 levels, difficulty 2 would cover
            // levels 6 to 10.
            if (count >= kBandLevels && count <= kBandLevels * PoolCapacity)
                continue;
            const QString needed = count < kBandLevels
                                       ? QStringLiteral("не меньше %1: по одному на уровень").arg(kBandLevels)
                                       : QStringLiteral("не больше %1: по %2 на уровень")
                                             .arg(kBandLevels * PoolCapacity)
                                             .arg(PoolCapacity);
            reading_.problems.push_back(
                {0, QStringLiteral("вопросов сложности %1 (уровни %2–%3) %4, а нужно %5")
                        .arg(band)
                        .arg((band - 1) * kBandLevels + 1)
                        .arg(band * kBandLevels)
                        .arg(count)
                        .arg(needed)});
            // The loop goes on after a failure, so every difficulty with a wrong count is reported
            // at once.
            ok = false;
        }
        if (!ok)
            return false;
        std::array<int, kDifficulties> taken{};
        for (ReadRow& read : rows_)
            if (read.difficulty > 0) {
                const auto band = std::size_t(read.difficulty - 1);
                // `band` counts from 0 here, unlike in the loop above, so its first level is band
                // * kBandLevels + 1. The third row of a difficulty passes 2 as its place.
                read.row.level =
                    spreadLevel(taken[band]++, counts[band], int(band) * kBandLevels + 1, kBandLevels);
            }
        return true;
    }

    const Table& table_;
    const TableHeader& header_;
    SetReading& reading_;
    std::vector<ReadRow> rows_;
};

} // namespace

SetReading readTable(const Table& table) {
    SetReading reading;
    // findHeader needs a table with at least one row, so an empty one is answered before the call.
    if (table.rows.empty()) {
        reading.problems.push_back({0, QStringLiteral("в наборе нет ни одного вопроса")});
        return reading;
    }
    const TableHeader header = findHeader(table);
    reading.warnings = header.warnings;
    reading.problems = header.problems;
    reading.where = QStringLiteral("заголовок в строке %1").arg(table.rows[header.index].row);
    // With a faulty header it is not known which cell holds what, so no row is read and the
    // reading returns with the header's problems alone.
    if (reading.problems.empty())
        Reader(table, header, reading).read();
    return reading;
}

} // namespace questions
