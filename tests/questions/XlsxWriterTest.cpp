// xlsxOf and sheetOf: the written .xlsx unpacked with libzip, its strings read by the
// game's own reader and its other parts as XML; and the template's example questions.
#include "questions/formats/XlsxWriter.h"
#include "make-template/TemplateQuestions.h"
#include "questions/Windows1251.h"
#include "questions/formats/XlsxStrings.h"
#include "support/QtPrinters.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <zip.h>

namespace questions {
namespace {

using namespace Qt::StringLiterals;

// The parts of a zip archive held in memory, by name; none if it is not one.
std::map<QString, QByteArray> unzipped(const QByteArray& bytes) {
    // The archive reads straight from `bytes` (the 0 leaves ownership with the caller), so `bytes`
    // must stay alive until zip_discard.
    std::map<QString, QByteArray> parts;
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, nullptr);
    // ZIP_CHECKCONS makes libzip compare the local headers with the central directory, so an
    // inconsistent archive fails to open instead of being half read.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    if (!archive) {
        // A successful open hands the source to the archive; after a failed one it still belongs
        // to this function and has to be freed here.
        zip_source_free(source);
        return parts;
    }
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(index), 0, &stat);
        // The bytes can start uninitialized because zip_fread overwrites all `stat.size` of them;
        // a short read is reported by the check below.
        QByteArray content(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(index), 0);
        EXPECT_EQ(zip_fread(file, content.data(), stat.size), zip_int64_t(stat.size)) << stat.name;
        zip_fclose(file);
        parts[QString::fromUtf8(stat.name)] = content;
    }
    // Nothing was changed, so the archive is dropped without writing; this also frees the source
    // it took over.
    zip_discard(archive);
    return parts;
}

// 0-based row and column of a cell reference like "B12".
std::pair<int, int> cellAt(QStringView reference) {
    // The letters are digits of base 26 that run from A = 1 to Z = 26, without a zero. "B12" gives
    // column 2 and row 12, returned as {11, 1}; "AA1" gives 1 * 26 + 1 = 27, returned as {0, 26}.
    // The letters must be capitals.
    int column = 0;
    qsizetype at = 0;
    for (; at < reference.size() && reference[at].isLetter(); ++at)
        column = column * 26 + (reference[at].unicode() - u'A' + 1);
    return {reference.sliced(at).toInt() - 1, column - 1};
}

// A position that the sheet skips keeps these defaults, so its empty type tells it from a written
// cell.
struct Cell {
    QString text; // shared strings resolved
    QString type; // the cell's t attribute: "s" for a shared string
    int style = 0;
};

// One xf entry of cellXfs; `bold` is looked up through the font that the entry points to.
struct Style {
    int numberFormat = 0;
    bool bold = false;
    bool wrapped = false;
};

struct ColumnFormat {
    // 1-based and inclusive, as in the col element, unlike the 0-based indices of the grid.
    int first, last;
    double width;
    int style;
};

// What a spreadsheet finds in the first sheet and the styles of an .xlsx.
struct ReadBack {
    std::map<QString, QByteArray> parts;
    std::vector<std::vector<Cell>> grid;
    // Cell::style and ColumnFormat::style are indices into this vector.
    std::vector<Style> styles; // cellXfs by index
    std::vector<ColumnFormat> columns;
    QXmlStreamAttributes pane;
    std::vector<QXmlStreamAttributes> validations;
    std::vector<QString> validationLists; // each validation's formula1
};

// Reads the styles in one pass. Each xf refers to its font by index, so the fonts have to come
// before cellXfs in the part, the order the format prescribes; a font index without a font throws
// from at().
std::vector<Style> cellStyles(const QByteArray& part) {
    std::vector<bool> boldFonts;
    std::vector<Style> styles;
    QStringView list;
    for (QXmlStreamReader xml(part); !xml.atEnd();) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        // cellStyleXfs holds xf elements too. Taking it as a list of its own keeps them out of
        // `styles`, where they would shift the indices that cells use.
        if (name == u"fonts" || name == u"cellXfs" || name == u"cellStyleXfs")
            list = name;
        else if (list == u"fonts" && name == u"font")
            boldFonts.push_back(false);
        else if (list == u"fonts" && name == u"b")
            boldFonts.back() = true;
        else if (list == u"cellXfs" && name == u"xf")
            styles.push_back({xml.attributes().value("numFmtId"_L1).toInt(),
                              bool(boldFonts.at(xml.attributes().value("fontId"_L1).toUInt()))});
        else if (list == u"cellXfs" && name == u"alignment")
            styles.back().wrapped = xml.attributes().value("wrapText"_L1) == u"1";
    }
    return styles;
}

// Reads the strings and the styles before the sheet, since shared-string cells carry an index into
// the strings instead of their text.
ReadBack readBack(const QByteArray& xlsx) {
    ReadBack book{unzipped(xlsx)};
    const std::vector<QString> strings = xlsxSharedStrings(book.parts[u"xl/sharedStrings.xml"_s]);
    book.styles = cellStyles(book.parts[u"xl/styles.xml"_s]);
    for (QXmlStreamReader xml(book.parts[u"xl/worksheets/sheet1.xml"_s]); !xml.atEnd();) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"c") {
            const auto [row, column] = cellAt(attributes.value("r"_L1));
            // The grid grows to whatever the reference asks for, so cells keep their true
            // positions even when some are left out. For "C3" the grid gets at least three rows
            // and the third row at least three cells.
            book.grid.resize(std::max<std::size_t>(book.grid.size(), std::size_t(row) + 1));
            book.grid[row].resize(std::max<std::size_t>(book.grid[row].size(), std::size_t(column) + 1));
            Cell& cell = book.grid[row][column];
            cell.type = attributes.value("t"_L1).toString();
            cell.style = attributes.value("s"_L1).toInt();
            // A cell without a value, or whose first child is something other than v, keeps an
            // empty text.
            if (xml.readNextStartElement() && xml.name() == u"v") {
                const QString value = xml.readElementText();
                // For type "s" the value is an index into the shared strings: 0 is the first
                // string. An index past the end throws instead of passing for an empty text.
                cell.text = cell.type == u"s" ? strings.at(value.toUInt()) : value;
            }
        } else if (xml.name() == u"col") {
            book.columns.push_back({attributes.value("min"_L1).toInt(), attributes.value("max"_L1).toInt(),
                                    attributes.value("width"_L1).toDouble(),
                                    attributes.value("style"_L1).toInt()});
        } else if (xml.name() == u"pane") {
            book.pane = attributes;
        } else if (xml.name() == u"dataValidation") {
            // Only the attributes are taken here; the loop then goes on into the element and meets
            // its formula1 in the branch below.
            book.validations.push_back(attributes);
        } else if (xml.name() == u"formula1") {
            book.validationLists.push_back(xml.readElementText());
        }
    }
    return book;
}

// Writes the sheet and reads the result. The check does not stop the test, because gtest's fatal
// assertions need a function that returns void; after a failed write the reading goes on with no
// bytes.
ReadBack readBack(const SheetToWrite& sheet) {
    QString why;
    const std::optional<QByteArray> xlsx = xlsxOf(sheet, &why);
    EXPECT_TRUE(xlsx) << why.toStdString();
    return readBack(xlsx.value_or(QByteArray()));
}

// `key` counts the answers from 1, so 1 stands for the first text and 4 for the last. The texts
// are UTF-8.
Question question(const char* text, std::array<const char*, AnswerCount> answers, int key) {
    Question made{QString::fromUtf8(text), {}, key};
    for (std::size_t i = 0; i < answers.size(); ++i)
        made.answers[i] = QString::fromUtf8(answers[i]);
    return made;
}

// Texts a spreadsheet would take for numbers, dates, formulas or escapes if they were not kept as text.
QuestionSet trickySet() {
    QuestionSet set;
    // Read as values, 3E8 would become 300000000, 0012 would lose its zeros and TRUE would turn
    // into a boolean. The spaces at the edges are part of the answer and must survive the XML.
    set.level(1) = {question("Сколько это: 3E8?", {"3E8", "04/26/26", "0012", "1,5"}, 1),
                    question("=1+1", {"TRUE", "  пробелы по краям ", "-5", "12:30"}, 4)};
    // _x0041_ is how the format escapes the letter A, so a writer that does not escape the
    // underscore gets "A" back. The first answer holds the characters that XML itself reserves.
    set.level(15) = {question("Что значит _x0041_ в ячейке?", {"<&>\"'", "50%", "1e-3", "Ёлка; «ёж»"}, 3)};
    return set;
}

// Reduces the grid to its texts so that it can be compared with the rows of a SheetToWrite. Rows
// keep their own lengths, so a missing or extra cell shows up as a difference.
std::vector<QStringList> cellTexts(const std::vector<std::vector<Cell>>& grid) {
    std::vector<QStringList> texts;
    for (const std::vector<Cell>& row : grid) {
        texts.emplace_back();
        for (const Cell& cell : row)
            texts.back() += cell.text;
    }
    return texts;
}

// Writes the tricky texts and expects them back unchanged, in the same cells, and stored as shared
// strings.
TEST(XlsxWriter, KeepsEveryCellAsTheTextItWasGiven) {
    const SheetToWrite sheet = sheetOf(trickySet());
    const ReadBack book = readBack(sheet);

    for (const char* part :
         {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
          "xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml"})
        EXPECT_TRUE(book.parts.contains(QString::fromUtf8(part))) << part;
    EXPECT_TRUE(book.parts.at(u"xl/workbook.xml"_s).contains("name=\"Вопросы\""));
    const QByteArray strings = book.parts.at(u"xl/sharedStrings.xml"_s);
    // Looks at the raw XML as well, so that these texts are checked without relying on the reader
    // that decodes them elsewhere in the test.
    EXPECT_TRUE(strings.contains("<t>3E8</t>"));
    EXPECT_TRUE(strings.contains("<t>04/26/26</t>"));

    // The header is the first row of the written sheet, so the grid must equal the header followed
    // by the question rows, with nothing before, between or after them.
    std::vector<QStringList> expected = {sheet.header};
    expected.insert(expected.end(), sheet.rows.begin(), sheet.rows.end());
    EXPECT_EQ(cellTexts(book.grid), expected);
    for (const std::vector<Cell>& row : book.grid)
        for (const Cell& cell : row)
            EXPECT_EQ(cell.type, u"s") << cell.text.toStdString();
}

// Pins the layout that sheetOf produces, without writing a file. Keys come out as letters: 1 as A,
// 4 as D and 3 as C. Levels without questions leave no rows.
TEST(XlsxWriter, SheetOfListsTheQuestionsInLevelAndSlotOrder) {
    const SheetToWrite sheet = sheetOf(trickySet());
    EXPECT_EQ(sheet.name, u"Вопросы");
    EXPECT_EQ(sheet.header,
              (QStringList{u"Уровень"_s, u"Вопрос"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"Ответ"_s}));
    // 0-based: the seventh column, the one headed "Ответ".
    EXPECT_EQ(sheet.keyColumn, 6);
    EXPECT_EQ(sheet.keyChoices,
              (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    const std::vector<QStringList> rows = {
        {u"1"_s, u"Сколько это: 3E8?"_s, u"3E8"_s, u"04/26/26"_s, u"0012"_s, u"1,5"_s, u"A"_s},
        {u"1"_s, u"=1+1"_s, u"TRUE"_s, u"  пробелы по краям "_s, u"-5"_s, u"12:30"_s, u"D"_s},
        {u"15"_s, u"Что значит _x0041_ в ячейке?"_s, u"<&>\"'"_s, u"50%"_s, u"1e-3"_s, u"Ёлка; «ёж»"_s,
         u"C"_s},
    };
    EXPECT_EQ(sheet.rows, rows);

    // Questions passed as a plain list have no level, so the first column goes and the others move
    // one to the left: the key column from 6 to 5, and header and rows equal the earlier ones from
    // index 1 on.
    const SheetToWrite unleveled = sheetOf(trickySet().level(1));
    EXPECT_EQ(unleveled.header, sheet.header.mid(1));
    EXPECT_EQ(unleveled.keyColumn, 5);
    EXPECT_EQ(unleveled.rows.at(1), rows.at(1).mid(1));
}

// Checks the styles of the columns as well as those of the cells, since a spreadsheet formats a
// filled cell by its own style and a still empty one by its column's.
TEST(XlsxWriter, FormatsColumnsAndCellsAsTextUnderABoldFrozenHeader) {
    const ReadBack book = readBack(sheetOf(trickySet()));
    constexpr int kText = 49; // the built-in number format "@"

    for (std::size_t row = 0; row < book.grid.size(); ++row)
        for (const Cell& cell : book.grid[row]) {
            const Style& style = book.styles.at(std::size_t(cell.style));
            EXPECT_EQ(style.numberFormat, kText) << cell.text.toStdString();
            // Bold is required in the header row and forbidden in the rows below it.
            EXPECT_EQ(style.bold, row == 0) << cell.text.toStdString();
        }
    // Level, question, A..D, key: the question and the answers wrap.
    const std::vector<std::pair<double, bool>> looks = {{9, false}, {60, true}, {28, true}, {28, true},
                                                        {28, true}, {28, true}, {9, false}};
    // Has to stop the test on a mismatch, because the loop indexes book.columns by the size of
    // `looks`.
    ASSERT_EQ(book.columns.size(), looks.size());
    for (std::size_t column = 0; column < looks.size(); ++column) {
        const ColumnFormat& format = book.columns[column];
        // Each column must have a col element of its own, not share one that spans a range; the
        // first has min = max = 1.
        EXPECT_EQ(format.first, int(column) + 1);
        EXPECT_EQ(format.last, int(column) + 1);
        // The tolerance leaves room for a little padding added to the width: 9.71 passes for 9,
        // while 10.5 does not.
        EXPECT_NEAR(format.width, looks[column].first, 1) << column;
        EXPECT_EQ(book.styles.at(std::size_t(format.style)).numberFormat, kText) << column;
        EXPECT_EQ(book.styles.at(std::size_t(format.style)).wrapped, looks[column].second) << column;
        // Row 1 of the grid is the first question, so this is the wrapping of a filled cell, which
        // has to agree with that of its column.
        EXPECT_EQ(book.styles.at(std::size_t(book.grid.at(1).at(column).style)).wrapped,
                  looks[column].second);
    }
    // One frozen row at the top and no xSplit: the header stays in view while the columns still
    // scroll sideways.
    EXPECT_EQ(book.pane.value("state"_L1), u"frozen");
    EXPECT_EQ(book.pane.value("ySplit"_L1), u"1");
    EXPECT_FALSE(book.pane.hasAttribute("xSplit"_L1));
}

// The list of allowed keys starts under the header and reaches row 1000, or the last question when
// that is further down.
TEST(XlsxWriter, OffersTheKeyChoicesDownToAGenerousRow) {
    QuestionSet many;
    // With the header in row 1, 1500 questions fill rows 2 to 1501, which is past row 1000 and
    // gives the range G2:G1501.
    many.level(2).assign(1500, question("?", {"a", "b", "c", "d"}, 2));
    const struct {
        const char* name;
        SheetToWrite sheet;
        const char* range;
    } cases[] = {
        {"a few rows", sheetOf(trickySet()), "G2:G1000"},
        {"no level column", sheetOf(make_template::templateQuestions()), "F2:F1000"},
        {"more rows than that", sheetOf(many), "G2:G1501"},
    };
    for (const auto& [name, sheet, range] : cases) {
        SCOPED_TRACE(name);
        const ReadBack book = readBack(sheet);
        // Stops here when there is no validation, since front() on an empty vector is undefined.
        ASSERT_EQ(book.validations.size(), 1u);
        const QXmlStreamAttributes& validation = book.validations.front();
        EXPECT_EQ(validation.value("type"_L1), u"list");
        EXPECT_EQ(validation.value("sqref"_L1), QLatin1StringView(range));
        // The formula is a quoted list with bare commas; the messages below name the same choices
        // with a space after each comma.
        EXPECT_EQ(book.validationLists, std::vector<QString>{u"\"1,2,3,4,A,B,C,D\""_s});
        for (const char* message : {"prompt", "error"})
            EXPECT_TRUE(validation.value(QLatin1StringView(message)).contains(u"1, 2, 3, 4, A, B, C, D"))
                << message;
        EXPECT_TRUE(validation.hasAttribute("promptTitle"_L1) && validation.hasAttribute("errorTitle"_L1));
        // Without this flag a spreadsheet accepts a value outside the list and never shows the
        // error text.
        EXPECT_EQ(validation.value("showErrorMessage"_L1), u"1");
    }

    SheetToWrite unchecked = sheetOf(trickySet());
    // A negative key column means that the sheet has none, so no validation may be written.
    unchecked.keyColumn = -1;
    EXPECT_TRUE(readBack(unchecked).validations.empty());
}

// Temporary files go to a folder of the test's own, which must be empty again after each write.
class XlsxWriterFiles : public testing::Test {
  protected:
    // Hidden entries count too; otherwise a leftover file whose name begins with a dot would go
    // unnoticed.
    bool leftNothing() const {
        return QDir(temporaries_.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Must be declared before tmpdir_: members are initialized in this order and tmpdir_ needs the
    // path. In the reverse order of destruction, the folder outlives the setting that points to
    // it.
    const QTemporaryDir temporaries_;
    const testing_support::ScopedEnvironment tmpdir_{"TMPDIR", QFile::encodeName(temporaries_.path())};
};

// Spoils one thing at a time in a sheet that is known to be writable, and expects a reason that
// names the place, with the temporary folder left empty.
TEST_F(XlsxWriterFiles, RefusesWhatASheetCannotHoldAndLeavesNoFileBehind) {
    ASSERT_TRUE(temporaries_.isValid());
    // Proves that the unspoiled sheet can be written, so the refusals below come from the one
    // change made in each copy.
    ASSERT_TRUE(xlsxOf(sheetOf(trickySet())));
    EXPECT_TRUE(leftNothing());

    SheetToWrite badName = sheetOf(trickySet());
    badName.name = u"Вопросы/ответы"_s;
    SheetToWrite longText = sheetOf(trickySet());
    // One character over the limit of 32 767. Row 0, column 1 of `rows` is cell B2, because the
    // header takes row 1.
    longText.rows[0][1] = QString(32768, u'я');
    SheetToWrite tooWide = sheetOf(trickySet());
    // One column over the limit of 16 384. The reported column XFE is 24 * 676 + 6 * 26 + 5 = 16
    // 385.
    tooWide.header.resize(16385, u"x"_s);
    const struct {
        const char* name;
        SheetToWrite sheet;
        const char* reason;
    } cases[] = {
        {"sheet name", badName, "лист «Вопросы/ответы»: имя листа должно быть"},
        {"long text", longText, "ячейка B2: текст длиннее 32 767 знаков"},
        {"too many columns", tooWide, "столбец XFE: строк или столбцов больше"},
    };
    for (const auto& [name, sheet, reason] : cases) {
        SCOPED_TRACE(name);
        QString why;
        EXPECT_FALSE(xlsxOf(sheet, &why));
        // Only the beginning of the message is fixed; the rest of its wording may change without
        // breaking the test.
        EXPECT_TRUE(why.startsWith(QString::fromUtf8(reason))) << why.toStdString();
        EXPECT_TRUE(leftNothing());
    }

    // A file where the folder should be (for a missing folder QDir::tempPath gives an empty path).
    QFile notAFolder(temporaries_.filePath(u"file"_s));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    // Overrides the fixture's TMPDIR until the end of this test. The blocking file itself lies in
    // the fixture's folder, so leftNothing() would be false from here on.
    const testing_support::ScopedEnvironment unusable("TMPDIR", QFile::encodeName(notAFolder.fileName()));
    QString why;
    EXPECT_FALSE(xlsxOf(sheetOf(trickySet()), &why));
    EXPECT_TRUE(why.startsWith(u"не создать временную папку")) << why.toStdString();
}

// Checks that the template's examples number one per level, differ from one another, are short and
// can be written in Windows-1251.
TEST(TemplateQuestions, FifteenShortQuestionsInTheGamesCodePage) {
    const std::vector<Question> examples = make_template::templateQuestions();
    ASSERT_EQ(examples.size(), std::size_t(LevelCount));
    std::set<QString> questionTexts;
    for (const Question& example : examples) {
        SCOPED_TRACE(example.question.toStdString());
        questionTexts.insert(example.question);
        EXPECT_FALSE(example.question.trimmed().isEmpty());
        EXPECT_LE(example.question.size(), 110);
        EXPECT_GE(example.key, 1);
        EXPECT_LE(example.key, AnswerCount);
        // A set drops repeated texts, so it has AnswerCount elements only when all the answers
        // differ. `questionTexts` does the same for the questions.
        const std::set<QString> answers(example.answers.begin(), example.answers.end());
        EXPECT_EQ(answers.size(), std::size_t(AnswerCount));
        for (const QString& answer : example.answers) {
            EXPECT_FALSE(answer.trimmed().isEmpty());
            EXPECT_LE(answer.size(), 40);
        }
        QStringList texts(example.answers.begin(), example.answers.end());
        texts += example.question;
        // Goes by whole code points: a character outside the basic plane is tested once as itself,
        // not as two surrogate halves.
        for (const QString& text : texts)
            for (const char32_t c : text.toUcs4())
                EXPECT_TRUE(inWindows1251(c)) << text.toStdString();
    }
    EXPECT_EQ(questionTexts.size(), examples.size());
}

} // namespace
} // namespace questions
