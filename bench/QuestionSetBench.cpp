// Speed of loading a question set: the largest set there can be (every level at
// PoolCapacity questions, the bank's texts), written as CSV, .xlsx and .ods, read and checked.
#include "game/QuestionSet.h"
#include "game/questionset/QuestionSetFile.h"
#include "questions/formats/SetWriter.h"
#include "questions/formats/XlsxWriter.h"
#include "tests/questions/ZipFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <benchmark/benchmark.h>

namespace {

// The bank's questions in turn, thirty to a level, so no level holds one twice.
game::QuestionSet fullSet() {
    // All levels are joined into one list, so a question may land in a level other than its own.
    std::vector<game::Question> bank;
    for (const std::vector<game::Question>& level : game::builtInQuestions().levels)
        bank.insert(bank.end(), level.begin(), level.end());
    game::QuestionSet set;
    // Runs on across levels instead of restarting: with thirty to a level, level 2 begins at bank
    // index 30, wrapped by the bank's size. A level stays free of repeats only while the bank has
    // at least PoolCapacity distinct questions, and an empty bank would make the remainder
    // undefined.
    std::size_t next = 0;
    for (int level = 1; level <= questions::LevelCount; ++level)
        for (int slot = 0; slot < questions::PoolCapacity; ++slot)
            set.level(level).push_back(bank[next++ % bank.size()]);
    return set;
}

// The set as OpenDocument's spreadsheet: one table, a header row, every cell a text.
QByteArray odsOf(const questions::SheetToWrite& sheet) {
    QByteArray content;
    QXmlStreamWriter xml(&content);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("office:document-content"));
    // The element names below carry their prefixes as plain text, so the prefixes declared here
    // must match them letter for letter. The declarations have to follow the root's start tag and
    // precede its first child to land on the root.
    xml.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0"),
                       QStringLiteral("office"));
    xml.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0"),
                       QStringLiteral("table"));
    xml.writeNamespace(QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0"),
                       QStringLiteral("text"));
    xml.writeStartElement(QStringLiteral("office:body"));
    xml.writeStartElement(QStringLiteral("office:spreadsheet"));
    xml.writeStartElement(QStringLiteral("table:table"));
    xml.writeAttribute(QStringLiteral("table:name"), sheet.name);
    // The header goes in as the first row and is written just like the data rows.
    std::vector<QStringList> rows{sheet.header};
    rows.insert(rows.end(), sheet.rows.begin(), sheet.rows.end());
    for (const QStringList& row : rows) {
        xml.writeStartElement(QStringLiteral("table:table-row"));
        for (const QString& cell : row) {
            xml.writeStartElement(QStringLiteral("table:table-cell"));
            xml.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
            xml.writeTextElement(QStringLiteral("text:p"), cell);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    // Closes the elements still open here: table, spreadsheet, body and root. The loops above
    // close only their own cells and rows.
    xml.writeEndDocument();
    return test_zip::zipOf(
        {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
}

// Loads and checks the full set written as `bytes` into a file named `name`.
void loadFullSet(benchmark::State& state, const QString& name, const QByteArray& bytes) {
    // Lives until the function returns, so the file stays in place for every iteration and is then
    // removed with the folder.
    const QTemporaryDir folder;
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the set");
        return;
    }
    // Flushes what QFile still buffers; the loader opens the file by name and could otherwise find
    // its end missing.
    file.close();
    // Only this loop is timed: building the set, encoding it and writing the file are over by now.
    // Each pass reads the file anew and also pays for freeing the loaded set.
    for (auto _ : state) {
        const game::LoadedSet loaded = game::loadQuestionSet(file.fileName());
        if (!loaded.ok()) {
            state.SkipWithError(qPrintable(loaded.problems.first()));
            return;
        }
        // Keeps the result observable, so the compiler cannot drop work whose outcome nobody uses.
        benchmark::DoNotOptimize(loaded.questions);
    }
}

void LoadFullSet(benchmark::State& state) {
    loadFullSet(state, QStringLiteral("full.csv"), questions::csvOf(fullSet()));
}

void LoadFullSpreadsheetXlsx(benchmark::State& state) {
    loadFullSet(state, QStringLiteral("full.xlsx"), questions::xlsxOf(questions::sheetOf(fullSet())).value());
}

void LoadFullSpreadsheetOds(benchmark::State& state) {
    loadFullSet(state, QStringLiteral("full.ods"), odsOf(questions::sheetOf(fullSet())));
}

} // namespace

// Five repetitions are summarised into aggregates such as mean and median, so a single disturbed
// run stands out less.
BENCHMARK(LoadFullSet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(LoadFullSpreadsheetXlsx)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(LoadFullSpreadsheetOds)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
