// Writes the seed corpus of the question-set fuzz targets into the folder named on the command
// line: the bank as a spreadsheet, CSV and JSON lines, a small .ods, the example sets, Moodle's
// three formats, and every file of the tests' table of broken and good sets (one for each thing
// the reader or the rules refuse).
#include "game/QuestionSet.h"
#include "questions/formats/SetWriter.h"
#include "questions/formats/XlsxWriter.h"
#include "tests/game/questionset/BrokenSets.h"
#include "tests/questions/ZipFixture.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

bool write(const QDir& folder, const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    return false;
}

// Every file of the folder `from`, its name after `prefix`.
bool writeAll(const QDir& folder, const QString& from, const QString& prefix) {
    bool written = true;
    const QDir files(from);
    for (const QString& name : files.entryList(QDir::Files)) {
        QFile file(files.filePath(name));
        written = written && file.open(QIODevice::ReadOnly) && write(folder, prefix + name, file.readAll());
    }
    return written;
}

// A sheet of OpenDocument's own: a title row above the header, a number and a repeated cell.
QByteArray smallOds() {
    return test_zip::zipOf(
        {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
         {"content.xml",
          R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content )"
          R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
          R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
          R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>)"
          R"(<table:table table:name="Вопросы"><table:table-row><table:table-cell><text:p>Тест</text:p>)"
          R"(</table:table-cell></table:table-row><table:table-row>)"
          R"(<table:table-cell><text:p>Вопрос</text:p></table:table-cell><table:table-cell><text:p>A</text:p>)"
          R"(</table:table-cell><table:table-cell><text:p>B</text:p></table:table-cell><table:table-cell>)"
          R"(<text:p>C</text:p></table:table-cell><table:table-cell><text:p>D</text:p></table:table-cell>)"
          R"(<table:table-cell><text:p>Ответ</text:p></table:table-cell></table:table-row><table:table-row>)"
          R"(<table:table-cell><text:p>Сколько бит в байте?</text:p></table:table-cell><table:table-cell )"
          R"(office:value-type="float" office:value="8"><text:p>8</text:p></table:table-cell>)"
          R"(<table:table-cell table:number-columns-repeated="2"><text:p>2</text:p></table:table-cell>)"
          R"(<table:table-cell><text:p>4</text:p></table:table-cell><table:table-cell><text:p>A</text:p>)"
          R"(</table:table-cell></table:table-row></table:table></office:spreadsheet></office:body>)"
          R"(</office:document-content>)"}});
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    const std::optional<QByteArray> bankSheet =
        questions::xlsxOf(questions::sheetOf(game::builtInQuestions()));
    bool written =
        bankSheet && write(folder, QStringLiteral("bank.xlsx"), *bankSheet) &&
        write(folder, QStringLiteral("bank.csv"), questions::csvOf(game::builtInQuestions())) &&
        write(folder, QStringLiteral("bank.jsonl"), questions::jsonLinesOf(game::builtInQuestions())) &&
        write(folder, QStringLiteral("small.ods"), smallOds()) &&
        writeAll(folder, QStringLiteral(EXAMPLES_DIR), QStringLiteral("example-")) &&
        writeAll(folder, QStringLiteral(SAMPLES_DIR), QStringLiteral("moodle-"));
    for (const set_files::SetCase& c : set_files::setCases())
        written = written && write(folder, QString::fromLatin1(c.name), c.bytes);
    return written ? 0 : 1;
}
