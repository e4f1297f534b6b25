// Reading .xlsx and .ods files into grids of cells: the cells' text and
// kinds, the shape of the grid, and the caps that refuse a file whole, fast.
#include "questions/formats/Spreadsheet.h"
#include "ZipFixture.h"
#include "questions/formats/NumberFormatKind.h"
#include "questions/formats/NumberText.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using questions::readWorkbook;
using questions::TableCell;
using questions::Workbook;
using questions::ZipKind;
using Kind = questions::TableCell::Kind;
using test_zip::Part;

// Texts in failure messages as they read.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
// PrintTo has to stay in the namespace of QString, because GoogleTest finds it by
// argument-dependent lookup. In a Qt built with its own namespace, a global function would not be
// found.
QT_END_NAMESPACE

namespace {

// ---- .xlsx made of the parts a reader needs --------------------------------

struct XlsxSheet {
    // Goes into an XML attribute as it is, so it must be UTF-8 with any markup characters already
    // escaped.
    QByteArray name;
    QByteArray rows; // the <row> elements of its sheetData
};

// Cell formats by index: 0 General, 1 "0.00E+00", 2 "dd.mm.yyyy", 3 "[Red]0.00",
// 4 built-in 11 (scientific), 5 built-in 14 (date).
const QByteArray kXlsxStyles = R"(<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="3"><numFmt numFmtId="164" formatCode="0.00E+00"/><numFmt numFmtId="165" formatCode="dd\.mm\.yyyy"/>
<numFmt numFmtId="166" formatCode="[Red]0.00"/></numFmts>
<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>
<fills count="1"><fill><patternFill patternType="none"/></fill></fills>
<borders count="1"><border/></borders>
<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>
<cellXfs count="6"><xf numFmtId="0" xfId="0"/><xf numFmtId="164" xfId="0"/><xf numFmtId="165" xfId="0"/>
<xf numFmtId="166" xfId="0"/><xf numFmtId="11" xfId="0"/><xf numFmtId="14" xfId="0"/></cellXfs>
</styleSheet>)";

// Builds a whole workbook package. `sharedStrings` holds ready <si> elements, and a cell with
// t="s" names one of them by its index from zero. Content types, workbook and relationships are
// three texts that grow side by side in the loop and get their closing tags after it, so a new
// kind of part has to be entered in each text that must know of it.
QByteArray xlsx(const std::vector<XlsxSheet>& sheets, const QByteArray& sharedStrings = {}) {
    QByteArray types = R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>
<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)";
    QByteArray workbook = R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)";
    QByteArray relations = R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rStrings" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
<Relationship Id="rStyles" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)";
    std::vector<Part> parts;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // One number ties a sheet together: the first sheet gets 1, and with it the path
        // worksheets/sheet1.xml, the sheetId 1 and the relationship id rSheet1. The workbook's
        // r:id and the relationship's Id must match, or the sheet's name leads to no part.
        const QByteArray number = QByteArray::number(qsizetype(i) + 1);
        const QByteArray path = "worksheets/sheet" + number + ".xml";
        types +=
            R"(<Override PartName="/xl/)" + path +
            R"(" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)";
        workbook += R"(<sheet name=")" + sheets[i].name + R"(" sheetId=")" + number + R"(" r:id="rSheet)" +
                    number + R"("/>)";
        // The target is relative to xl/, the folder of the workbook that owns these relationships.
        // That is why `path` has no xl/ here, while the content type above and the stored part
        // below add it.
        relations +=
            R"(<Relationship Id="rSheet)" + number +
            R"(" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target=")" +
            path + R"("/>)";
        parts.push_back({"xl/" + path, R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
                                           sheets[i].rows + "</sheetData></worksheet>"});
    }
    parts.push_back({"[Content_Types].xml", types + "</Types>"});
    parts.push_back({"_rels/.rels", R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rBook" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>)"});
    parts.push_back({"xl/workbook.xml", workbook + "</sheets></workbook>"});
    parts.push_back({"xl/_rels/workbook.xml.rels", relations + "</Relationships>"});
    // Written even when no strings are given, because the relationships name this part in every
    // workbook built here; it is then an empty <sst>.
    parts.push_back(
        {"xl/sharedStrings.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" +
             sharedStrings + "</sst>"});
    // A cell's s="n" counts the <xf> elements of cellXfs from zero, so a new format belongs at the
    // end of that list, or the indexes used by the tests shift.
    parts.push_back({"xl/styles.xml", kXlsxStyles});
    return test_zip::zipOf(parts);
}

// The sheet name matters to the tests of the caps, whose expected messages quote «Лист1».
QByteArray xlsxRows(const QByteArray& rows) {
    return xlsx({{"Лист1", rows}});
}

// ---- .ods made of the parts a reader needs ---------------------------------

const QByteArray kOdfNamespaces = R"( xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
                                  R"( xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0")"
                                  R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0")"
                                  R"( xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0")"
                                  R"( xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0")";

// Cell styles: sci (scientific), date, and inherited, whose scientific data
// style comes from its parent, a named style of styles.xml.
const QByteArray kOdsAutomaticStyles = R"(<office:automatic-styles>
<number:number-style style:name="N1"><number:scientific-number number:decimal-places="2" number:min-exponent-digits="2"/></number:number-style>
<number:date-style style:name="N2"><number:day/><number:text>.</number:text><number:month/></number:date-style>
<style:style style:name="sci" style:family="table-cell" style:data-style-name="N1"/>
<style:style style:name="date" style:family="table-cell" style:data-style-name="N2"/>
<style:style style:name="inherited" style:family="table-cell" style:parent-style-name="Научный"/>
</office:automatic-styles>)";

// `doctype` goes before the content's root, for a file that declares entities.
QByteArray ods(const QByteArray& tables, const QByteArray& doctype = {}) {
    // The mimetype entry stands first, as OpenDocument packages have it. The styles are split over
    // two parts on purpose: content.xml holds the automatic ones, and styles.xml the named
    // «Научный», so the inherited style can be resolved only by reading both.
    return test_zip::zipOf({
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
        {"META-INF/manifest.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">
<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>
<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>
<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>
</manifest:manifest>)"},
        {"styles.xml", R"(<?xml version="1.0" encoding="UTF-8"?><office:document-styles)" + kOdfNamespaces +
                           R"(><office:styles>
<number:number-style style:name="N3"><number:scientific-number number:decimal-places="1"/></number:number-style>
<style:style style:name="Научный" style:family="table-cell" style:data-style-name="N3"/>
</office:styles></office:document-styles>)"},
        {"content.xml", R"(<?xml version="1.0" encoding="UTF-8"?>)" + doctype + "<office:document-content" +
                            kOdfNamespaces + ">" + kOdsAutomaticStyles + "<office:body><office:spreadsheet>" +
                            tables + "</office:spreadsheet></office:body></office:document-content>"},
    });
}

// Wraps rows, and any <table:table-column> elements before them, in one sheet. It has the same
// name as in xlsxRows, so both formats can expect the same messages.
QByteArray odsRows(const QByteArray& rows) {
    return ods(R"(<table:table table:name="Лист1">)" + rows + "</table:table>");
}

// Joins `times` copies of the element; zero gives an empty array.
QByteArray repeated(const QByteArray& element, int times) {
    QByteArray all;
    for (int i = 0; i < times; ++i)
        all += element;
    return all;
}

// ---- looking at what was read ----------------------------------------------

// The first row's cells as "text|kind" each.
std::vector<QString> firstRow(const Workbook& book) {
    // An EXPECT rather than an ASSERT, because ASSERT returns without a value and can't be used in
    // a function that returns one. The check for missing sheets or rows below therefore has to
    // keep a refused file from being indexed.
    EXPECT_EQ(book.problem, QString());
    std::vector<QString> cells;
    if (book.sheets.empty() || book.sheets[0].rows.empty())
        return cells;
    // Text and kind are joined into one string, so a mismatch shows both at once in the failure
    // message. The shape must stay the same as the one cell() builds for the expected side.
    for (const TableCell& cell : book.sheets[0].rows[0].cells)
        cells.push_back(cell.text + u'|' + QString::number(int(cell.kind)));
    return cells;
}

QString cell(const char* text, Kind kind) {
    return QString::fromUtf8(text) + u'|' + QString::number(int(kind));
}

// Reads `bytes`, failing when that takes a second or more.
Workbook readInTime(const QByteArray& bytes) {
    // Only the read is timed, as the bytes were built by the caller. The limit is checked once the
    // read has returned, and a slow one is marked as a failure but still hands back its workbook,
    // so the caller's other checks run too.
    QElapsedTimer timer;
    timer.start();
    Workbook book = readWorkbook(bytes);
    EXPECT_LT(timer.elapsed(), 1000);
    return book;
}

// The problem's start as expected; an empty one for a file that is read.
void expectProblem(const Workbook& book, const char* start) {
    // Counts are written with a no-break space between thousands.
    const QString problem = QString(book.problem).replace(QChar::Nbsp, u' ');
    // With a start given, just that many characters are compared, so the rest of the message is
    // free to change. With an empty start the whole problem is compared, so any text at all fails;
    // taking left(0) there would let every problem pass.
    const QString expected = QString::fromUtf8(start);
    EXPECT_EQ(problem.left(expected.isEmpty() ? problem.size() : expected.size()), expected);
    // Ties the two results together: a refused file must leave no sheets behind, and a file that
    // is read must have at least one, even if that sheet has no rows.
    EXPECT_EQ(book.sheets.empty(), !expected.isEmpty());
}

} // namespace

// ---- cells ------------------------------------------------------------------

TEST(SpreadsheetCells, XlsxCellsKeepTheirTextAndTellNumbersShownAsScientificOrDates) {
    // The strings come in several ways: shared ones by index, a formula's stored result (t="str")
    // and inline ones. Formatted runs are joined, so shared string 1 gives «жирный и нет». The
    // reading aid in <rPh> is left out of string 2, and the escape _x000D_ stands for a carriage
    // return.
    const Workbook book = readWorkbook(xlsx(
        {{"Лист1",
          R"(<row r="1">)"
          R"(<c r="A1" t="s"><v>0</v></c><c r="B1"><v>1988</v></c><c r="C1"><v>0.5</v></c><c r="D1"><v>16</v></c>)"
          R"(<c r="E1" s="1"><v>300000000</v></c><c r="F1" s="4"><v>3E8</v></c><c r="G1" s="2"><v>32264</v></c>)"
          R"(<c r="H1" s="5"><v>32264.5</v></c><c r="I1" s="3"><v>7</v></c><c r="J1"><f>B1*2</f><v>3976</v></c>)"
          R"(<c r="K1" t="str"><f>"a"&amp;"b"</f><v>ab</v></c><c r="L1" t="b"><v>1</v></c>)"
          R"(<c r="M1" t="inlineStr"><is><r><t>встроенный</t></r><r><t>_x000D_</t></r></is></c>)"
          R"(<c r="N1" t="s"><v>1</v></c><c r="O1"><v>0.1</v></c><c r="P1"><v>-0.0000001</v></c>)"
          R"(<c r="Q1" t="str"><v>из веба</v></c><c r="R1" t="d"><v>1988-05-01</v></c><c r="S1" t="e"><v>#DIV/0!</v></c>)"
          R"(<c r="T1" t="s"><v>2</v></c></row>)"}},
        R"(<si><t>Ёжик в тумане</t></si><si><r><t>жирный </t></r><r><rPr><b/></rPr><t>и нет</t></r></si>)"
        R"(<si><t>漢字</t><rPh sb="0" eb="2"><t>かんじ</t></rPh></si>)"));
    // The kind follows the cell's format, not the way its number is stored: 300000000 and 3E8 give
    // the same text and kind under the two scientific formats. Dates keep their serial number,
    // such as 32264.5, unless the cell itself holds a written date (t="d"). A true boolean becomes
    // the number 1, and the error in S1 becomes an empty text that still holds its place before
    // T1.
    EXPECT_EQ(firstRow(book), (std::vector<QString>{cell("Ёжик в тумане", Kind::Text),
                                                    cell("1988", Kind::Number),
                                                    cell("0.5", Kind::Number),
                                                    cell("16", Kind::Number),
                                                    cell("300000000", Kind::ScientificNumber),
                                                    cell("300000000", Kind::ScientificNumber),
                                                    cell("32264", Kind::DateTime),
                                                    cell("32264.5", Kind::DateTime),
                                                    cell("7", Kind::Number),
                                                    cell("3976", Kind::Number),
                                                    cell("ab", Kind::Text),
                                                    cell("1", Kind::Number),
                                                    cell("встроенный\r", Kind::Text),
                                                    cell("жирный и нет", Kind::Text),
                                                    cell("0.1", Kind::Number),
                                                    cell("-0.0000001", Kind::Number),
                                                    cell("из веба", Kind::Text),
                                                    cell("1988-05-01", Kind::DateTime),
                                                    cell("", Kind::Text),
                                                    cell("漢字", Kind::Text)}));
}

TEST(SpreadsheetCells, OdsCellsKeepTheirTextAndTellNumbersShownAsScientificOrDates) {
    // The second column has a default style, sci, and its cell 1988 names no style of its own, so
    // the kind has to come from the column. The 16 gets its kind by a longer way: from the style
    // inherited to its parent «Научный» and on to the data style N3.
    const Workbook book = readWorkbook(odsRows(
        R"(<table:table-column/><table:table-column table:default-cell-style-name="sci"/><table:table-row>)"
        R"(<table:table-cell office:value-type="string"><text:p>Ёжик <text:span>в</text:span><text:s text:c="2"/>тумане</text:p>)"
        R"(<text:p>вторая<text:line-break/>строка</text:p><office:annotation><text:p>примечание</text:p></office:annotation></table:table-cell>)"
        R"(<table:table-cell office:value-type="float" office:value="1988"><text:p>1988</text:p></table:table-cell>)"
        R"(<table:table-cell office:value-type="float" office:value="0.5"><text:p>0.5</text:p></table:table-cell>)"
        R"(<table:table-cell table:style-name="sci" office:value-type="float" office:value="300000000"><text:p>3.00E+08</text:p></table:table-cell>)"
        R"(<table:table-cell table:style-name="inherited" office:value-type="float" office:value="16"><text:p>1.6E+01</text:p></table:table-cell>)"
        R"(<table:table-cell table:style-name="date" office:value-type="date" office:date-value="1988-05-01"><text:p>01.05</text:p></table:table-cell>)"
        R"(<table:table-cell office:value-type="time" office:time-value="PT12H30M00S"><text:p>12:30</text:p></table:table-cell>)"
        R"(<table:table-cell office:value-type="percentage" office:value="0.5"><text:p>50%</text:p></table:table-cell>)"
        R"(<table:table-cell office:value-type="boolean" office:boolean-value="true"><text:p>ИСТИНА</text:p></table:table-cell>)"
        R"(<table:table-cell table:formula="of:=&quot;a&quot;&amp;&quot;b&quot;" office:value-type="string" office:string-value="ab"><text:p>ab</text:p></table:table-cell>)"
        R"(</table:table-row>)"));
    // Numbers come from office:value and not from the shown text: 50% gives 0.5 and 3.00E+08 gives
    // 300000000. Dates and times are the other way round and keep what is shown, 01.05 and 12:30.
    // In the first cell a new paragraph and a line break both become a newline, text:c="2" becomes
    // two spaces, and the note attached to the cell is left out.
    EXPECT_EQ(
        firstRow(book),
        (std::vector<QString>{cell("Ёжик в  тумане\nвторая\nстрока", Kind::Text),
                              cell("1988", Kind::ScientificNumber), cell("0.5", Kind::Number),
                              cell("300000000", Kind::ScientificNumber), cell("16", Kind::ScientificNumber),
                              cell("01.05", Kind::DateTime), cell("12:30", Kind::DateTime),
                              cell("0.5", Kind::Number), cell("1", Kind::Number), cell("ab", Kind::Text)}));
}

TEST(SpreadsheetCells, NumberFormatsTellScientificAndDatesOutsideQuotesAndBrackets) {
    const struct {
        // Formats defined in a file are numbered from 164 and are judged by their code. The lower
        // ids in the table are built in and come with an empty code, so the id alone must decide.
        std::size_t id;
        const char16_t* code;
        Kind kind;
    } cases[] = {
        {164, u"0.00E+00", Kind::ScientificNumber},
        {164, u"##0.0e-0", Kind::ScientificNumber},
        {164, u"dd.mm.yyyy", Kind::DateTime},
        {164, u"[h]:mm", Kind::DateTime},
        {164, u"h:mm AM/PM", Kind::DateTime},
        {164, u"[Red]0.00", Kind::Number},
        {164, u"[$-419]0", Kind::Number},
        {164, u"0\" sec\"", Kind::Number},
        {164, u"0\\d", Kind::Number},
        {164, u"0_)", Kind::Number},
        {164, u"General", Kind::Number},
        {164, u"#,##0.00", Kind::Number},
        {11, u"", Kind::ScientificNumber},
        {48, u"", Kind::ScientificNumber},
        {14, u"", Kind::DateTime},
        {22, u"", Kind::DateTime},
        {46, u"", Kind::DateTime},
        {0, u"", Kind::Number},
        {23, u"", Kind::Number},
        {49, u"", Kind::Number},
    };
    // A letter counts only where it is a format symbol. The d in 0\d is escaped, the s in "sec" is
    // quoted, and [Red] and [$-419] are a colour and a locale. Brackets can't simply be skipped,
    // though, as [h] is elapsed hours and makes a time. General has an e with no sign after it, so
    // it is not scientific.
    for (const auto& test : cases)
        EXPECT_EQ(questions::numberFormatKind(test.id, QStringView(test.code)), test.kind)
            << test.id << " " << QString::fromUtf16(test.code).toStdString();
}

TEST(SpreadsheetCells, NumbersAreWrittenAsTheirShortestDecimalsWithoutExponent) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{1988, "1988"},
                 {0.5, "0.5"},
                 {3e8, "300000000"},
                 {1e-7, "0.0000001"},
                 {0.1 + 0.2, "0.30000000000000004"},
                 {-0.0, "0"},
                 {-16, "-16"},
                 {1e21, "1000000000000000000000"}};
    // Shortest means the fewest digits that still read back as the same double. So 0.1 stays
    // short, while 0.1 + 0.2 needs all of 0.30000000000000004. Negative zero loses its sign, and
    // 1e21 is written out with its 21 zeros.
    for (const auto& test : cases)
        EXPECT_EQ(questions::numberText(test.value), QString::fromLatin1(test.text)) << test.text;
}

// ---- the grid ---------------------------------------------------------------

TEST(SpreadsheetGrid, SheetsComeInOrderWithFilledRowsNumberedAsShownAndGapsKept) {
    // Row 2 skips A and C, and its E points at shared string 1, which is empty. Row 3 has nothing
    // but that empty string, and row 4 is missing. That leaves rows 2 and 5 as the filled ones.
    const QByteArray rows =
        R"(<row r="2"><c r="B2" t="s"><v>0</v></c><c r="D2"><v>4</v></c><c r="E2" t="s"><v>1</v></c></row>)"
        R"(<row r="3"><c r="A3" t="s"><v>1</v></c></row><row r="5"><c r="C5"><v>5</v></c></row>)";
    // The first sheet is one empty row repeated 1048576 times with 16384 empty cells, so a reader
    // that really built the repeats would not finish in time. In the second sheet the row with «а»
    // is repeated twice and fills rows 3 and 4, which is why this file expects 2, 3, 4 and 5.
    const QByteArray odsTables =
        R"(<table:table table:name="Пустой"><table:table-row table:number-rows-repeated="1048576"><table:table-cell table:number-columns-repeated="16384"/></table:table-row></table:table>)"
        R"(<table:table table:name="Вопросы"><table:table-row><table:table-cell/></table:table-row>)"
        R"(<table:table-row><table:table-cell/><table:table-cell office:value-type="string"><text:p>б</text:p></table:table-cell>)"
        R"(<table:covered-table-cell/><table:table-cell office:value-type="float" office:value="4"/><table:table-cell office:value-type="string"><text:p/></table:table-cell></table:table-row>)"
        R"(<table:table-row table:number-rows-repeated="2"><table:table-cell office:value-type="string"><text:p>а</text:p></table:table-cell></table:table-row>)"
        R"(<table:table-row><table:table-cell table:number-columns-repeated="2"/><table:table-cell office:value-type="float" office:value="5"/></table:table-row></table:table>)";
    const struct {
        const char* format;
        QByteArray bytes;
        // Numbers as the spreadsheet shows them, from one. They differ between the formats because
        // row 3 has text only in the .ods.
        std::vector<int> rowNumbers;
    } cases[] = {
        {"xlsx", xlsx({{"Пустой", ""}, {"Вопросы", rows}}, "<si><t>б</t></si><si><t/></si>"), {2, 5}},
        {"ods", ods(odsTables), {2, 3, 4, 5}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.format);
        const Workbook book = readInTime(test.bytes);
        // An ASSERT, because the sheets indexed below exist only when the file was read.
        ASSERT_EQ(book.problem, QString());
        ASSERT_EQ(book.sheets.size(), 2u);
        EXPECT_EQ(book.sheets[0].name, QStringLiteral("Пустой"));
        // An empty sheet is kept with its name and has no rows, so the sheets after it do not move
        // up.
        EXPECT_TRUE(book.sheets[0].rows.empty());
        EXPECT_EQ(book.sheets[1].name, QStringLiteral("Вопросы"));
        std::vector<int> rowNumbers;
        for (const auto& row : book.sheets[1].rows)
            rowNumbers.push_back(row.row);
        EXPECT_EQ(rowNumbers, test.rowNumbers);
        // Row 2: an empty A, B, an empty C (covered in the .ods), D; E's text is empty, so no cell,
        // and in the .xlsx row 3 holds nothing else.
        ASSERT_EQ(book.sheets[1].rows[0].cells.size(), 4u);
        EXPECT_EQ(book.sheets[1].rows[0].cells[0].text, QString());
        EXPECT_EQ(book.sheets[1].rows[0].cells[1].text, QStringLiteral("б"));
        EXPECT_EQ(book.sheets[1].rows[0].cells[2].text, QString());
        EXPECT_EQ(book.sheets[1].rows[0].cells[3].text, QStringLiteral("4"));
        // Row 5 is last in both files. Its value is in column C, so empty cells for A and B come
        // before it and make three.
        EXPECT_EQ(book.sheets[1].rows.back().cells.size(), 3u);
    }
}

TEST(SpreadsheetGrid, ColumnLettersCountLikeASpreadsheet) {
    // Columns count from zero, and the letters have no digit for zero: after Z (25) comes AA (26),
    // and after ZZ (26 + 676 - 1 = 701) comes AAA. Column 49, AX, is the last one the caps below
    // allow.
    const std::pair<int, const char*> cases[] = {{0, "A"},   {25, "Z"},   {26, "AA"},   {49, "AX"},
                                                 {51, "AZ"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}};
    for (const auto& [column, letters] : cases)
        EXPECT_EQ(questions::columnLetter(column), QString::fromLatin1(letters)) << column;
}

// ---- caps ---------------------------------------------------------------------

TEST(SpreadsheetCaps, AFilePastACapIsRefusedWholeAndFast) {
    // Exactly at the cap of filled rows, with one cell in each. The same bytes are used twice:
    // alone they must be read, and with one more row they must be refused.
    QByteArray tenThousandRows;
    for (int row = 1; row <= 10'000; ++row)
        tenThousandRows += "<row r=\"" + QByteArray::number(row) + "\"><c r=\"A" + QByteArray::number(row) +
                           "\"><v>1</v></c></row>";
    // Ten levels of ten: 10^10 characters, were they expanded.
    QByteArray entityBomb = R"(<!DOCTYPE d [<!ENTITY a0 "hahahahahahahahahaha">)";
    // Each level is ten references to the level before: a1 names a0 ten times, a2 names a1 ten
    // times, and so on up to a9, which the cell uses. The text itself stays tiny, so no limit on
    // the size of the file would stop it.
    for (int level = 1; level < 10; ++level)
        entityBomb += "<!ENTITY a" + QByteArray::number(level) + " \"" +
                      repeated("&a" + QByteArray::number(level - 1) + ";", 10) + "\">";
    entityBomb += "]>";
    // Its cell is in AX, the last column allowed, so the cap on rows is the only one this row can
    // break.
    const QByteArray oneMoreRow = R"(<row r="10001"><c r="AX10001"><v>1</v></c></row>)";
    // Most caps are tried from both sides. AX1 is read and AY3 refused; in the .ods, 50 empty
    // cells fill A to AX and push the x into AY. A repeated filled cell is reported at the first
    // address past the cap, AY1. Empty cells and rows count for nothing however often they repeat,
    // so a thousand such rows are still read.
    const struct {
        const char* name;
        QByteArray bytes;
        // The start of the expected message, or an empty string for a file that must be read.
        // Thousands are written here with a plain space, since expectProblem turns the no-break
        // spaces of the real message into plain ones.
        const char* problem;
    } cases[] = {
        {"10 000 rows", xlsxRows(tenThousandRows), ""},
        {"10 001 rows", xlsxRows(tenThousandRows + oneMoreRow), "в файле больше 10 000 заполненных строк"},
        {"column AX", xlsxRows(R"(<row r="1"><c r="AX1"><v>1</v></c></row>)"), ""},
        {"column AY", xlsxRows(R"(<row r="3"><c r="AY3"><v>1</v></c></row>)"),
         "на листе «Лист1» заполнена ячейка AY3"},
        {"ods column AY",
         odsRows(
             R"(<table:table-row><table:table-cell table:number-columns-repeated="50"/><table:table-cell office:value-type="string"><text:p>x</text:p></table:table-cell></table:table-row>)"),
         "на листе «Лист1» заполнена ячейка AY1"},
        {"ods cell repeated two billion times",
         odsRows(
             R"(<table:table-row><table:table-cell table:number-columns-repeated="2000000000" office:value-type="float" office:value="1"/></table:table-row>)"),
         "на листе «Лист1» заполнена ячейка AY1"},
        {"ods empty cells repeated two billion times",
         odsRows(repeated(
             R"(<table:table-row table:number-rows-repeated="2000000000"><table:table-cell table:number-columns-repeated="2000000000"/></table:table-row>)",
             1000)),
         ""},
        {"ods row repeated two billion times",
         odsRows(
             R"(<table:table-row table:number-rows-repeated="2000000000"><table:table-cell office:value-type="string"><text:p>x</text:p></table:table-cell></table:table-row>)"),
         "в файле больше 10 000 заполненных строк"},
        {"ods spaces repeated two billion times",
         odsRows(
             R"(<table:table-row><table:table-cell><text:p><text:s text:c="2000000000"/></text:p></table:table-cell></table:table-row>)"),
         "на листе «Лист1» в ячейке A1 больше 32 767 знаков"},
        {"ods entity bomb",
         ods(R"(<table:table table:name="Л"><table:table-row><table:table-cell><text:p>&a9;</text:p></table:table-cell></table:table-row></table:table>)",
             entityBomb),
         "файл повреждён: содержимое таблицы .ods не читается"},
        {"1001 sheets", ods(repeated(R"(<table:table table:name="Л"/>)", 1001)),
         "в файле больше 1 000 листов"},
        {"400 MB of blanks",
         test_zip::zipWithBlanks({{"[Content_Types].xml", "<Types/>"}, {"xl/workbook.xml", "<workbook/>"}},
                                 "xl/worksheets/sheet1.xml", 400'000'000),
         "таблица в распакованном виде больше 50 МиБ"},
        {"declared size that lies",
         test_zip::withDeclaredSize(xlsxRows(repeated(R"(<row><c><v>1</v></c></row>)", 1000)),
                                    "xl/worksheets/sheet1.xml", 100),
         "файл повреждён: часть «xl/worksheets/sheet1.xml» распаковывается в больший размер"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Being refused is not enough: each case must also come back within the second that
        // readInTime allows. So the reader has to stop at the cap instead of first expanding two
        // billion repeats or unpacking 400 MB of blanks.
        expectProblem(readInTime(test.bytes), test.problem);
    }
}

// ---- what is not a spreadsheet ------------------------------------------------

TEST(SpreadsheetFiles, ArchivesAreToldByTheirEntriesAndOnlySpreadsheetsRead) {
    // Both text documents are told by what the archive holds: the .docx by its word/ part, the
    // .odt by the text of its mimetype entry. Their XML is only a stub.
    const QByteArray docx =
        test_zip::zipOf({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", "<w:document/>"}});
    const QByteArray odt =
        test_zip::zipOf({{"mimetype", "application/vnd.oasis.opendocument.text"}, {"content.xml", "<x/>"}});
    // The entries have the right names but their XML is cut off. The kind must still be Xlsx, as
    // it rests on the entries and not on parsing them, and only the read may report the damage.
    // The .ods below does the same through its mimetype.
    const QByteArray brokenXlsx =
        test_zip::zipOf({{"[Content_Types].xml", "<Types"}, {"xl/workbook.xml", "<workbook"}});
    const QByteArray brokenOds =
        test_zip::zipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                         {"content.xml", "<office:document-content"}});
    const struct {
        const char* name;
        QByteArray bytes;
        // Kept apart from the problem because the two don't follow from each other: NotZip goes
        // with «файл не похож на таблицу» for plain text and empty input, but with «файл
        // повреждён» for bytes that begin with a zip signature, such as a workbook cut to 300
        // bytes.
        ZipKind kind;
        const char* problem;
    } cases[] = {
        {"xlsx", xlsxRows(""), ZipKind::Xlsx, ""},
        {"ods", odsRows(""), ZipKind::Ods, ""},
        {"docx", docx, ZipKind::WordDocument, "это текстовый документ, а не таблица"},
        {"odt", odt, ZipKind::WordDocument, "это текстовый документ, а не таблица"},
        {"other zip", test_zip::zipOf({{"readme.txt", "привет"}}), ZipKind::OtherArchive,
         "в архиве нет таблицы"},
        {"text", "Вопрос;A;B;C;D\n", ZipKind::NotZip, "файл не похож на таблицу"},
        {"empty", "", ZipKind::NotZip, "файл не похож на таблицу"},
        {"garbage after a zip signature", QByteArray("PK\x03\x04", 4) + repeated("\xde\xad", 500),
         ZipKind::NotZip, "файл повреждён"},
        {"cut short", xlsxRows("").left(300), ZipKind::NotZip, "файл повреждён"},
        {"broken xlsx", brokenXlsx, ZipKind::Xlsx, "файл повреждён"},
        {"broken ods", brokenOds, ZipKind::Ods, "файл повреждён"},
        {"no cell address", xlsxRows(R"(<row><c r="B7x"><v>1</v></c></row>)"), ZipKind::Xlsx,
         "файл повреждён: адрес ячейки «B7x» не читается"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(questions::zipKindOf(test.bytes), test.kind);
        // The same bytes go to both functions, each on its own, so the kind is checked even for
        // files that the read refuses. The first two cases have a sheet without rows, and that
        // counts as read, not as a problem.
        expectProblem(readWorkbook(test.bytes), test.problem);
    }
}
