#include "questions/formats/CsvRecords.h"

#include "questions/TextLines.h"
#include "questions/formats/SheetLimits.h"
#include "questions/formats/Table.h"

#include <QLocale>

#include <algorithm>
#include <csv.h>

namespace questions {

namespace {

const QString kQuoteOutOfPlace =
    QStringLiteral("кавычка не на месте: ячейку с кавычками, разделителем или переносом строки заключите в "
                   "кавычки целиком, а кавычки внутри неё удвойте");

constexpr std::size_t kBlockBytes = 1 << 20;

// Blanks are part of a cell: an answer may end in one.
int noSpaces(unsigned char) {
    return 0;
}

// libcsv reports cells and record ends but not lines, so the text is fed a line
// at a time and each record is given the line it started on.
class Records {
  public:
    explicit Records(char separator) {
        // Strict: a quote out of place is an error with its line, not a cell read some other way.
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_delim(&parser_, static_cast<unsigned char>(separator));
        csv_set_space_func(&parser_, noSpaces);
        // libcsv grows a cell's buffer by one block at a time, so small blocks make a long cell
        // quadratic to read.
        csv_set_blk_size(&parser_, kBlockBytes);
    }
    ~Records() { csv_free(&parser_); }
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    // False after a parse error on `line`.
    bool feed(QByteArrayView text, int line) {
        line_ = line;
        const bool inRecordBefore = inRecord_;
        if (!inRecord_)
            start_ = line;
        recordEnded_ = false;
        if (csv_parse(&parser_, text.data(), std::size_t(text.size()), onCell, onRecordEnd, this) !=
            std::size_t(text.size())) {
            result_.error = inRecordBefore ? unclosedUntil(line) : SetProblem{line, kQuoteOutOfPlace};
            return false;
        }
        if (result_.error)
            return false;
        // A line that is nothing but its end starts no record; any other that ends none leaves one open.
        inRecord_ = !recordEnded_ && (inRecordBefore || !withoutLineEnd(text).isEmpty());
        return true;
    }

    // The records up to the end of the text, or up to the error.
    CsvRecords finish() {
        if (!result_.error && csv_fini(&parser_, onCell, onRecordEnd, this) != 0)
            result_.error = SetProblem{
                start_,
                QStringLiteral("кавычка, открытая в этой строке, не закрыта до конца файла: закройте её")};
        return std::move(result_);
    }

  private:
    // A record still open from an earlier line is a quote left open there: libcsv
    // took every line since into one cell and only stumbled on `line`. The record
    // is reported where it began, so that the lines it swallowed are not lost from view.
    SetProblem unclosedUntil(int line) const {
        return {start_, QStringLiteral(
                            "кавычка, открытая в строке %1, закрывается только в строке %2: "
                            "всё между ними прочитано как одна ячейка; закройте кавычку там, где кончается "
                            "ячейка, а кавычки внутри неё удвойте")
                            .arg(QString::number(start_), QString::number(line))};
    }

    // Cells past the last column a table may fill are dropped while blank and refuse the file when not.
    static void onCell(void* cell, std::size_t size, void* self) {
        Records& records = *static_cast<Records*>(self);
        if (records.result_.error)
            return;
        const QByteArrayView text(static_cast<const char*>(cell), qsizetype(size));
        if (records.cells_.size() < kMaxColumns) {
            records.cells_.append(QString::fromUtf8(text));
            return;
        }
        if (!text.trimmed().isEmpty())
            records.result_.error = SetProblem{
                records.start_ - records.linesInsideCells_,
                QStringLiteral(
                    "ячейка заполнена, а вопросы занимают столбцы от A до %1: уберите всё, что правее "
                    "столбца %1")
                    .arg(columnLetter(kMaxColumns - 1)),
                columnLetter(int(records.cells_.size())), records.start_};
        if (records.result_.error)
            records.result_.records.clear();
        else
            records.cells_.append(QString());
    }

    static void onRecordEnd(int, void* self) {
        Records& records = *static_cast<Records*>(self);
        if (records.result_.error)
            return;
        const bool filled = std::ranges::any_of(
            records.cells_, [](const QString& cell) { return !cell.trimmed().isEmpty(); });
        if (filled && ++records.filledRecords_ > kMaxFilledRows) {
            records.result_.error = SetProblem{
                0, QStringLiteral(
                       "в таблице больше %1 заполненных строк: столько вопросов в один набор не входит; "
                       "разделите их на несколько файлов")
                       .arg(QLocale(QLocale::Russian).toString(kMaxFilledRows))};
            // Reading stopped: what the rows so far add up to would mislead.
            records.result_.records.clear();
            return;
        }
        records.result_.records.push_back(
            {records.start_, records.start_ - records.linesInsideCells_, std::move(records.cells_)});
        records.linesInsideCells_ += records.line_ - records.start_;
        records.cells_.clear();
        records.recordEnded_ = true;
    }

    csv_parser parser_;
    CsvRecords result_;
    QStringList cells_;
    int start_ = 1;
    int line_ = 0;             // the line being fed
    int linesInsideCells_ = 0; // line breaks inside the cells of the records so far
    int filledRecords_ = 0;
    bool inRecord_ = false;
    bool recordEnded_ = false;
};

} // namespace

CsvRecords readCsvRecords(QByteArrayView utf8, char separator) {
    Records records(separator);
    int line = 0;
    for (const QByteArrayView text : physicalLines(utf8))
        if (!records.feed(text, ++line))
            break;
    return records.finish();
}

} // namespace questions
