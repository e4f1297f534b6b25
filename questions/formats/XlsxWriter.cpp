/*
 * Builds an .xlsx of questions with libxlsxwriter and returns its bytes. The sheetOf overloads lay
 * out the header, the rows and the place of the key column; xlsxOf writes such a sheet to a
 * temporary folder and reads the file back. The helpers on the way throw a Failure that says where
 * writing stopped and why, and xlsxOf catches it and returns an empty optional. Every string
 * written to a cell goes through writeCell, which keeps escape-like text intact.
 */
#include "questions/formats/XlsxWriter.h"

#include "questions/SetFormat.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <xlsxwriter.h>

namespace questions {

namespace {

const QString kSheetName = QStringLiteral("Вопросы");

// The keys the set reader takes, without the Cyrillic look-alikes it forgives.
const QStringList kKeyChoices = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4"), QStringLiteral("A"), QStringLiteral("B"),
                                 QStringLiteral("C"), QStringLiteral("D")};

// The key's list reaches at least this row, so that the rows a teacher adds are checked too.
constexpr lxw_row_t kLastValidatedRow = 1000;

// Excel's built-in number format 49, "@": whatever is typed into the cell stays text. Given by
// its number, since libxlsxwriter writes "@" given as a string as a custom format (164).
constexpr uint8_t kTextFormat = 49;

// Why the workbook could not be written, in Russian.
struct Failure {
    QString why;
};

// Codes that differ only in detail share one wording; the rest pass on the library's own message,
// which is not in Russian.
QString reasonOf(lxw_error error) {
    switch (error) {
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("текст длиннее 32 767 знаков, а больше ячейка не вмещает");
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        return QStringLiteral("строк или столбцов больше, чем вмещает лист");
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED:
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER:
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE:
        return QStringLiteral("имя листа должно быть не длиннее 31 знака, без знаков [ ] : * ? / \\ и "
                              "без апострофа в начале и в конце");
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("не хватило памяти");
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("не записать временный файл (нет места на диске?)");
    default:
        return QStringLiteral("библиотека libxlsxwriter отказала: %1")
            .arg(QString::fromUtf8(lxw_strerror(error)));
    }
}

void check(lxw_error error, const QString& where) {
    if (error != LXW_NO_ERROR)
        throw Failure{where + QStringLiteral(": ") + reasonOf(error)};
}

// libxlsxwriter's constructors give null when they fail.
template <typename T> T* made(T* object, const QString& where) {
    // A null carries no error code, so it is reported as a lack of memory. Anything that can fail
    // for another reason has to be checked before the call.
    if (!object)
        throw Failure{where + QStringLiteral(": ") + reasonOf(LXW_ERROR_MEMORY_MALLOC_FAILED)};
    return object;
}

// Counts rows and columns from 0: row 2, column 1 gives B3.
QString cellName(lxw_row_t row, lxw_col_t column) {
    char name[LXW_MAX_CELL_NAME_LENGTH];
    lxw_rowcol_to_cell(name, row, column);
    return QString::fromLatin1(name);
}

QString columnName(lxw_col_t column) {
    char name[LXW_MAX_COL_NAME_LENGTH];
    lxw_col_to_name(name, column, LXW_FALSE);
    return QStringLiteral("столбец %1").arg(QString::fromLatin1(name));
}

// workbook_close frees the workbook whatever it returns; before it, this does.
struct WorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};
using Workbook = std::unique_ptr<lxw_workbook, WorkbookFree>;

// The formats belong to the workbook, so these pointers are valid only until it is closed or
// freed.
struct Formats {
    lxw_format* header;
    lxw_format* text;
    lxw_format* wrapped;
};

Formats formatsOf(lxw_workbook* workbook) {
    const QString where = QStringLiteral("оформление ячеек");
    Formats formats{made(workbook_add_format(workbook), where), made(workbook_add_format(workbook), where),
                    made(workbook_add_format(workbook), where)};
    format_set_bold(formats.header);
    // The header gets the text format as well, so a header cell edited later also stays text.
    for (lxw_format* format : {formats.header, formats.text, formats.wrapped})
        format_set_num_format_index(format, kTextFormat);
    for (lxw_format* format : {formats.text, formats.wrapped})
        format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
    format_set_text_wrap(formats.wrapped);
    return formats;
}

// Widths in characters: long texts wrap in wide columns, the level and the key need little room.
struct ColumnLook {
    double width;
    bool wrapped;
};

ColumnLook lookOf(const QString& headerCell) {
    const HeaderName name = headerName(headerCell);
    // Checked first, so that the column is looked at only for a header recognised as one; any
    // other gets the narrow look.
    if (name.kind != HeaderName::Kind::Column)
        return {9, false};
    if (name.column == Column::Question)
        return {60, true};
    if (std::ranges::find(kAnswerColumns, name.column) != kAnswerColumns.end())
        return {28, true};
    return {9, false};
}

// Spreadsheets read _xHHHH_ in a string as the character HHHH; libxlsxwriter writes control
// characters that way but leaves such text as it is. Its underscore is written as _x005F_, as
// Excel does, so that the text reads back unchanged.
QString withEscapesKept(QString text) {
    // Only the underscore is matched, the rest is looked at ahead: "_x0041_" becomes
    // "_x005F_x0041_". As the closing underscore is not consumed, it can open the next match, and
    // in "_x0041_x0042_" both are escaped.
    static const QRegularExpression escapeLike(QStringLiteral("_(?=x[0-9A-Fa-f]{4}_)"));
    return text.replace(escapeLike, QStringLiteral("_x005F_"));
}

void writeCell(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t column, const QString& text,
               lxw_format* format) {
    check(worksheet_write_string(worksheet, row, column, withEscapesKept(text).toUtf8().constData(), format),
          QStringLiteral("ячейка %1").arg(cellName(row, column)));
}

void validateKeys(lxw_worksheet* worksheet, const SheetToWrite& sheet) {
    const QString choices = sheet.keyChoices.join(QStringLiteral(", "));
    const QByteArray inputTitle = QStringLiteral("Верный ответ").toUtf8();
    const QByteArray inputMessage =
        QStringLiteral("Номер или буква верного ответа: %1.").arg(choices).toUtf8();
    const QByteArray errorTitle = QStringLiteral("Нет такого ответа").toUtf8();
    const QByteArray errorMessage =
        QStringLiteral("Верный ответ пишется одним из значений: %1.").arg(choices).toUtf8();
    // `list` points into these arrays, so they are all filled before the first pointer is taken
    // and must live until the validation call below.
    std::vector<QByteArray> values;
    for (const QString& choice : sheet.keyChoices)
        values.push_back(choice.toUtf8());
    std::vector<char*> list;
    for (QByteArray& value : values)
        list.push_back(value.data());
    // The library finds the end of the list by this null.
    list.push_back(nullptr);

    lxw_data_validation validation{};
    validation.validate = LXW_VALIDATION_TYPE_LIST;
    validation.value_list = list.data();
    // Makes the spreadsheet reject a typed value that is not in the list, rather than only warn of
    // it.
    validation.error_type = LXW_VALIDATION_ERROR_TYPE_STOP;
    // The library's struct takes char*, hence the casts. The texts are held in named arrays
    // because a temporary would be gone before the call.
    validation.input_title = const_cast<char*>(inputTitle.constData());
    validation.input_message = const_cast<char*>(inputMessage.constData());
    validation.error_title = const_cast<char*>(errorTitle.constData());
    validation.error_message = const_cast<char*>(errorMessage.constData());
    const auto column = lxw_col_t(sheet.keyColumn);
    // Rows count from 0 and the header is row 0. With 20 questions this is max(1000, 21) - 1 =
    // 999, the sheet's row 1000; with 1500 it is 1500, the row of the last question.
    const lxw_row_t lastRow = std::max<lxw_row_t>(kLastValidatedRow, lxw_row_t(sheet.rows.size()) + 1) - 1;
    check(worksheet_data_validation_range(worksheet, 1, column, lastRow, column, &validation),
          QStringLiteral("список ключей, ") + columnName(column));
}

// Writes `sheet` to `file`, with libxlsxwriter's own temporary files in `folder`.
void writeXlsx(const SheetToWrite& sheet, const QString& file, const QString& folder) {
    // Declared before the workbook and so destroyed after it: the folder name in `options` stays
    // valid as long as the workbook is in use.
    QByteArray temporaries = QFile::encodeName(folder);
    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    options.tmpdir = temporaries.data();
    Workbook workbook(
        made(workbook_new_opt(QFile::encodeName(file).constData(), &options), QStringLiteral("книга")));
    const QByteArray name = sheet.name.toUtf8();
    const QString sheetPlace = QStringLiteral("лист «%1»").arg(sheet.name);
    // Checked before the sheet is added, because a bad name would make workbook_add_worksheet
    // return null, which made() would report as a lack of memory.
    check(workbook_validate_sheet_name(workbook.get(), name.constData()), sheetPlace);
    lxw_worksheet* worksheet = made(workbook_add_worksheet(workbook.get(), name.constData()), sheetPlace);
    const Formats formats = formatsOf(workbook.get());

    // Filled from the header and used again for the rows, so that a cell wraps exactly when its
    // column does.
    std::vector<ColumnLook> looks;
    for (lxw_col_t column = 0; column < lxw_col_t(sheet.header.size()); ++column) {
        looks.push_back(lookOf(sheet.header[column]));
        lxw_format* format = looks.back().wrapped ? formats.wrapped : formats.text;
        // The column's format also applies to cells not written here, so what is typed into new
        // rows stays text too.
        check(worksheet_set_column(worksheet, column, column, looks.back().width, format),
              columnName(column));
        writeCell(worksheet, 0, column, sheet.header[column], formats.header);
    }
    // Question rows start at sheet row 1, below the header. A cell past the header's last column
    // has no look and gets the plain text format.
    for (std::size_t row = 0; row < sheet.rows.size(); ++row)
        for (lxw_col_t column = 0; column < lxw_col_t(sheet.rows[row].size()); ++column)
            writeCell(worksheet, lxw_row_t(row + 1), column, sheet.rows[row][column],
                      column < looks.size() && looks[column].wrapped ? formats.wrapped : formats.text);
    worksheet_freeze_panes(worksheet, 1, 0);
    // A negative keyColumn means the sheet has no key column, and no list is attached.
    if (sheet.keyColumn >= 0)
        validateKeys(worksheet, sheet);
    // The file itself is assembled here, so failures of disk or temporary files show up at this
    // call. Ownership is released first, since the call frees the workbook even when it fails.
    check(workbook_close(workbook.release()), QStringLiteral("книга"));
}

// The key column is taken to be the header's last, so a header passed in must end with the key.
// Its index then stays right whether or not a level column stands in front.
SheetToWrite questionSheet(const QStringList& header) {
    return {kSheetName, header, {}, int(header.size()) - 1, kKeyChoices};
}

QStringList questionHeader() {
    QStringList header = {russianName(Column::Question)};
    for (const Column answer : kAnswerColumns)
        header += russianName(answer);
    return header << russianName(Column::Key);
}

// The cells must keep the order of questionHeader: question, answers, key.
QStringList cellsOf(const Question& question) {
    QStringList cells = {question.question};
    for (const QString& answer : question.answers)
        cells += answer;
    // The key as the answer's letter, the header's name of its column: a number might be
    // taken for an answer's text.
    return cells << QString(QChar(answerLetter(question.key)));
}

} // namespace

std::optional<QByteArray> xlsxOf(const SheetToWrite& sheet, QString* why) {
    // libxlsxwriter 1.1.4 writes only to a named file: it is made, read back and removed
    // in a folder of its own.
    const QTemporaryDir folder;
    try {
        if (!folder.isValid())
            throw Failure{QStringLiteral("не создать временную папку: %1").arg(folder.errorString())};
        const QString path = folder.filePath(QStringLiteral("sheet.xlsx"));
        // The workbook is closed by the time this returns, so the file is complete when it is
        // opened below.
        writeXlsx(sheet, path, folder.path());
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        // Covers opening as well as reading: a failed open leaves `bytes` empty but sets the
        // file's error.
        if (file.error() != QFileDevice::NoError)
            throw Failure{QStringLiteral("не прочесть записанный файл: %1").arg(file.errorString())};
        return bytes;
    } catch (const Failure& failure) {
        // `why` may be null when the caller does not need the reason.
        if (why)
            *why = failure.why;
        return std::nullopt;
    }
}

SheetToWrite sheetOf(const QuestionSet& set) {
    // The level goes in front of both the header and each row; the two must change together.
    SheetToWrite sheet = questionSheet(QStringList{russianName(Column::Level)} + questionHeader());
    for (int level = 1; level <= LevelCount; ++level)
        for (const Question& question : set.level(level))
            sheet.rows.push_back(QStringList{QString::number(level)} + cellsOf(question));
    return sheet;
}

// Without a level column, readTable gives levels by the order of the rows, so that order carries
// meaning when such a sheet is read back.
SheetToWrite sheetOf(const std::vector<Question>& questions) {
    SheetToWrite sheet = questionSheet(questionHeader());
    for (const Question& question : questions)
        sheet.rows.push_back(cellsOf(question));
    return sheet;
}

} // namespace questions
