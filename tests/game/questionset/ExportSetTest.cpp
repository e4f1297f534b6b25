// exportSet: a new file, whole, in the format its name asks for; never over another file.
#include "SetFiles.h"
#include "game/QuestionSet.h"

#include "questions/formats/SetWriter.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using set_files::Scratch;

// A file that can't be opened gives marker text instead of an empty array, so a missing file can't
// pass for an empty one and the failed comparison shows why.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Hidden and system entries are listed too, so a leftover with a dot name would also show. The
// list comes sorted by name, and the expected lists must follow that order.
QStringList filesIn(const Scratch& scratch) {
    return QDir(scratch.dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

TEST(ExportSet, WritesTheFormatItsExtensionNames) {
    const Scratch scratch;
    const game::QuestionSet& bank = game::builtInQuestions();
    // bank.csv and bank.CSV are written to one folder, so the file system must tell case apart:
    // otherwise the second export would meet an existing file and be refused.
    const struct {
        const char* name;
        QByteArray expected;
    } cases[] = {
        {"bank.csv", questions::csvOf(bank)},          {"bank.CSV", questions::csvOf(bank)},
        {"bank.jsonl", questions::jsonLinesOf(bank)},  {"bank.json", questions::jsonLinesOf(bank)},
        {"bank.ndjson", questions::jsonLinesOf(bank)},
    };
    for (const auto& c : cases) {
        const QString path = scratch.path(c.name);
        EXPECT_EQ(questions::exportSet(path, bank), std::nullopt) << c.name;
        EXPECT_EQ(contents(path), c.expected) << c.name;
        // Files made by QTemporaryFile are readable by their owner alone; the finished export must
        // not keep such permissions. The umask of the test run counts here too.
        EXPECT_TRUE(QFileInfo(path).permissions() & QFile::ReadOther) << c.name;
    }
    // Nothing else is left beside them: no temporary file.
    EXPECT_EQ(filesIn(scratch),
              (QStringList{"bank.CSV", "bank.csv", "bank.json", "bank.jsonl", "bank.ndjson"}));
}

// The bank as a spreadsheet reads back as it was, each cell as text.
TEST(ExportSet, TheBankAsASpreadsheetReadsBackUnchanged) {
    const Scratch scratch;
    const QString path = scratch.path("bank.xlsx");
    ASSERT_EQ(questions::exportSet(path, game::builtInQuestions()), std::nullopt);
    EXPECT_EQ(filesIn(scratch), QStringList{"bank.xlsx"});
    const game::LoadedSet loaded = game::loadQuestionSet(path);
    ASSERT_TRUE(loaded.ok()) << loaded.problems.join('\n').toStdString();
    EXPECT_TRUE(loaded.questions == game::builtInQuestions());
    // The format line carries the sheet's name and the header's row, so this pins both as the
    // writer made them.
    EXPECT_EQ(loaded.format, "таблица Excel (.xlsx), лист «Вопросы», заголовок в строке 1");
}

TEST(ExportSet, NeverOverwritesAFile) {
    const Scratch scratch;
    const QString path = scratch.write("mine", "mine.csv");
    EXPECT_EQ(questions::exportSet(path, game::builtInQuestions()),
              path + ": такой файл уже есть, а выгрузка не пишет поверх файлов: выберите другое имя");
    // The refusal alone is not enough: opening the file for writing before the check would already
    // have emptied it.
    EXPECT_EQ(contents(path), "mine");
    EXPECT_EQ(filesIn(scratch), QStringList{"mine.csv"});
}

TEST(ExportSet, RefusesWhatItCannotWrite) {
    const Scratch scratch;
    const QString unknown = scratch.path("bank.txt");
    EXPECT_EQ(questions::exportSet(unknown, game::builtInQuestions()),
              unknown +
                  ": не понять, в каком виде писать: имя должно кончаться на .xlsx (таблица Excel), .csv "
                  "(таблица в тексте) или .jsonl (JSON lines)");
    const QString noFolder = scratch.path("no-such-folder/bank.csv");
    // The reason is taken from strerror, so the expected text follows the C library's wording.
    EXPECT_EQ(questions::exportSet(noFolder, game::builtInQuestions()),
              noFolder + ": не создать файл: " + QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_TRUE(filesIn(scratch).isEmpty());
}

} // namespace
