/*
 * Carries out the check and export commands and words their outcome. Results go to standard
 * output, problems and warnings to standard error, and the returned number is meant as the
 * process's exit status. The report functions also serve a game that is about to start, where
 * inBox adds an error box.
 */
#include "app/SetCommands.h"

#include "app/RunningProgram.h"
#include "game/QuestionSet.h"
#include "game/questionset/QuestionSetFile.h"
#include "kit/ErrorReport.h"
#include "questions/formats/SetWriter.h"

#include <cstdio>

namespace app {

namespace {

constexpr int kProblemsInBox = 20;

// Writes UTF-8 whatever the locale is.
void printLine(std::FILE* stream, const QString& line) {
    std::fprintf(stream, "%s\n", line.toUtf8().constData());
}

QString boxText(const QStringList& problems) {
    QString text = QStringLiteral("Набор вопросов не подходит для игры:\n\n") +
                   problems.mid(0, kProblemsInBox).join(QLatin1Char('\n'));
    // With 23 problems the box lists 20 and says that 3 more remain; with 20 or fewer, mid()
    // returns them all and nothing is added.
    if (problems.size() > kProblemsInBox)
        text += QStringLiteral("\n\n…и ещё %1 (все — в стандартном потоке ошибок и в brannovik --check)")
                    .arg(problems.size() - kProblemsInBox);
    return text;
}

} // namespace

void reportWarnings(const QStringList& warnings) {
    for (const QString& warning : warnings)
        printLine(stderr, warning);
    std::fflush(stderr);
}

void reportProblems(const QStringList& problems, bool inBox) {
    for (const QString& problem : problems)
        printLine(stderr, problem);
    std::fflush(stderr);
    if (inBox)
        kit::showErrorBox(kApplicationTitle, boxText(problems));
}

void reportRefusal(const QString& line, bool inBox) {
    printLine(stderr, line);
    std::fflush(stderr);
    if (inBox)
        kit::showErrorBox(kApplicationTitle, line);
}

int checkSet(const QString& file) {
    const game::LoadedSet loaded = game::loadQuestionSet(file);
    if (!loaded.ok()) {
        reportProblems(loaded.problems, false);
        return kRefusedStatus;
    }
    for (const QString& line : game::setSummary(loaded))
        printLine(stdout, file + QStringLiteral(": ") + line);
    // Flushed before the warnings are written, so the summary comes first when both streams go to
    // one place.
    std::fflush(stdout);
    reportWarnings(loaded.warnings);
    return 0;
}

int exportBank(const QString& file) {
    // A returned text is the reason for the failure; an empty optional means the file was written.
    if (const std::optional<QString> failure = questions::exportSet(file, game::builtInQuestions())) {
        printLine(stderr, QStringLiteral("brannovik: ") + *failure);
        return kRefusedStatus;
    }
    printLine(stdout, QStringLiteral("%1: записаны встроенные вопросы").arg(file));
    return 0;
}

} // namespace app
