// Writes the seed corpus of the question-set fuzz target into the folder named on the command
// line: the bank as CSV and as JSON lines, the example sets, and every file of the tests' table
// of broken and good sets (one for each thing the reader or the rules refuse).
#include "game/QuestionSet.h"
#include "questions/formats/SetWriter.h"
#include "tests/game/questionset/BrokenSets.h"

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

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    bool written =
        write(folder, QStringLiteral("bank.csv"), questions::csvOf(game::builtInQuestions())) &&
        write(folder, QStringLiteral("bank.jsonl"), questions::jsonLinesOf(game::builtInQuestions()));
    const QDir examples(QStringLiteral(EXAMPLES_DIR));
    for (const QString& name : examples.entryList(QDir::Files)) {
        QFile example(examples.filePath(name));
        written = written && example.open(QIODevice::ReadOnly) &&
                  write(folder, QStringLiteral("example-") + name, example.readAll());
    }
    for (const set_files::SetCase& c : set_files::setCases())
        written = written && write(folder, QString::fromLatin1(c.name), c.bytes);
    return written ? 0 : 1;
}
