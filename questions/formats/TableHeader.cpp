/*
 * Finds the header row of a table and maps each known column to the cell that holds it.
 * headerIndex chooses the row; HeaderReader interprets all its names first, then places them one
 * by one, then checks what is missing. Faults in the header are gathered as problems or warnings
 * in the TableHeader rather than thrown, so one pass can report several.
 */
#include "questions/formats/TableHeader.h"

#include "questions/ShownText.h"

#include <algorithm>

namespace questions {

namespace {

const QString kHeaderNeeded = QStringLiteral(
    "нужен заголовок со столбцами Вопрос, A, B, C, D и Ответ (а по желанию и Уровень или Сложность), "
    "например: вопрос;a;b;c;d;ответ");

// A question column and one answer column are enough, so "вопрос;a;b" counts as a header and
// checkRequired can then name what it lacks. A row with only one of the two is passed over.
bool namesHeader(const TableRow& row) {
    bool question = false, answer = false;
    for (const TableCell& cell : row.cells) {
        const HeaderName name = headerName(cell.text);
        if (name.kind != HeaderName::Kind::Column)
            continue;
        question |= name.column == Column::Question;
        answer |= std::ranges::find(kAnswerColumns, name.column) != kAnswerColumns.end();
    }
    return question && answer;
}

// Only blanks at the end are cut; one between names keeps its place. The cells "вопрос", "", "a",
// "", "" give 3.
int widthOf(const TableRow& row) {
    int width = int(row.cells.size());
    while (width > 0 && row.cells[std::size_t(width - 1)].text.trimmed().isEmpty())
        --width;
    return width;
}

// How the answers are named: by the Russian alphabet once Б, В or Г heads one,
// by number once "ответ 1" does, else by the game's Latin letters.
AnswerNaming namingOf(const std::vector<HeaderName>& names) {
    // The order decides mixed headers: a single Cyrillic name wins over numbered ones, and either
    // wins over Latin.
    for (const AnswerNaming naming : {AnswerNaming::Cyrillic, AnswerNaming::Numbered})
        if (std::ranges::any_of(names, [&](const HeaderName& name) { return name.naming == naming; }))
            return naming;
    return AnswerNaming::Latin;
}

bool namesALatinAnswer(const std::vector<HeaderName>& names) {
    return std::ranges::any_of(names,
                               [](const HeaderName& name) { return name.naming == AnswerNaming::Latin; });
}

class HeaderReader {
  public:
    // Keeps references to both, so the row and the header must outlive the reader.
    HeaderReader(const TableRow& row, TableHeader& header) : row_(row), header_(header) {}

    void read() {
        // Cell 0 is a real position, so -1 marks a column not found.
        header_.cellOf.fill(-1);
        header_.width = widthOf(row_);
        std::vector<HeaderName> names;
        for (int cell = 0; cell < header_.width; ++cell)
            names.push_back(headerName(row_.cells[std::size_t(cell)].text));
        header_.naming = namingOf(names);
        // Needs the names of the whole row, since the Latin letter that makes a Cyrillic «В»
        // doubtful may stand to its right.
        const bool latinAnswer = namesALatinAnswer(names);
        for (int cell = 0; cell < header_.width; ++cell)
            place(cell, names[std::size_t(cell)], latinAnswer);
        checkRequired();
        // Known only once all cells are placed, as the two columns may come in either order.
        if (header_.has(Column::Level) && header_.has(Column::Difficulty))
            warn(header_.cellOf[std::size_t(Column::Difficulty)],
                 QStringLiteral("столбец сложности пропущен: уровни уже даёт столбец уровня"));
    }

  private:
    QString text(int cell) const { return row_.cells[std::size_t(cell)].text.trimmed(); }

    void place(int cell, const HeaderName& name, bool latinHeader) {
        if (text(cell).isEmpty())
            return;
        // Known but unneeded columns are dropped without a word, unlike unknown ones, which get a
        // warning.
        if (name.kind == HeaderName::Kind::Ignored)
            return;
        if (name.kind == HeaderName::Kind::Unknown) {
            // Kept for checkRequired too, so that a misspelt name shows beside the column it left
            // missing.
            unknown_ << QStringLiteral("«%1»").arg(shownText(text(cell)));
            warn(cell, QStringLiteral("столбец «%1» не распознан и пропущен").arg(shownText(text(cell))));
            return;
        }
        // Among А, Б, В, Г the letter is the third answer and passes. Beside Latin letters it
        // could be meant as B, so it is refused before it can take the place of C.
        if (name.naming == AnswerNaming::Cyrillic && name.column == Column::C && latinHeader) {
            refuse(cell,
                   QStringLiteral("столбец «%1»: кириллическая «В» с виду B, но по-русски это третья буква; "
                                  "назовите столбцы ответов A, B, C, D латиницей или А, Б, В, Г кириллицей")
                       .arg(shownText(text(cell))));
            return;
        }
        // The first cell with a name keeps the column. If "a" heads cells 1 and 4, the entry stays
        // 1 and the problem at column E points back to column B.
        int& at = header_.cellOf[std::size_t(name.column)];
        if (at >= 0) {
            refuse(cell, QStringLiteral("столбец «%1» повторяется (он уже есть в столбце %2): %3")
                             .arg(shownText(text(cell)), columnLetter(at), kHeaderNeeded));
            return;
        }
        at = cell;
    }

    void checkRequired() {
        QStringList missing;
        for (const Column column : kRequiredColumns)
            if (!header_.has(column))
                missing << QStringLiteral("«%1»").arg(russianName(column));
        if (missing.isEmpty())
            return;
        QString text = QStringLiteral("в заголовке нет %1 %2")
                           .arg(missing.size() == 1 ? QStringLiteral("столбца") : QStringLiteral("столбцов"),
                                missing.join(QStringLiteral(", ")));
        if (!unknown_.isEmpty())
            text += QStringLiteral(" (не распознаны: %1)").arg(unknown_.join(QStringLiteral(", ")));
        // One problem covers all missing columns, and its column letter is empty because it
        // concerns the whole row.
        header_.problems.push_back({row_.row, text + QStringLiteral(": ") + kHeaderNeeded, {}, row_.line});
    }

    void warn(int cell, const QString& text) {
        header_.warnings.push_back({row_.row, text, columnLetter(cell), row_.line});
    }

    void refuse(int cell, const QString& text) {
        header_.problems.push_back({row_.row, text, columnLetter(cell), row_.line});
    }

    const TableRow& row_;
    TableHeader& header_;
    QStringList unknown_;
};

// The index of the header among the first rows, or nothing.
std::optional<std::size_t> headerIndex(const Table& table) {
    // The limit is on the row number a spreadsheet shows, not on the index: rows with no cells are
    // absent from the table but still use up the search range.
    for (std::size_t index = 0; index < table.rows.size() && table.rows[index].row <= kHeaderSearchRows;
         ++index)
        if (namesHeader(table.rows[index]))
            return index;
    return std::nullopt;
}

} // namespace

// Ignored and unknown names do not count, while a repeated column counts each time.
int recognisedCells(const TableRow& row) {
    return int(std::ranges::count_if(row.cells, [](const TableCell& cell) {
        return headerName(cell.text).kind == HeaderName::Kind::Column;
    }));
}

// True promises only what namesHeader asks; findHeader may still report problems in that row.
bool hasHeader(const Table& table) {
    return headerIndex(table).has_value();
}

TableHeader findHeader(const Table& table) {
    TableHeader header;
    // Without a header the first row is read as one, so that the problems have a row to point at.
    // The table must have at least one row.
    header.index = headerIndex(table).value_or(0);
    HeaderReader(table.rows[header.index], header).read();
    return header;
}

} // namespace questions
