/*
 * Loads a player's question set from a file and words its problems and warnings in Russian.
 * `loadQuestionSet` fetches the bytes, has `readSet` parse them, merges the reader's problems with
 * those of `checkRows` and puts the path in front of each. Rows become a `QuestionSet` only if
 * `ok()` holds once the problems are in, so a refused file comes back with messages and no
 * questions. `setSummary` describes the result in a few lines.
 */
#include "game/questionset/QuestionSetFile.h"

#include "files/RegularFile.h"

#include "game/questionset/SetRules.h"
#include "questions/RussianCount.h"
#include "questions/formats/SetReader.h"

#include <algorithm>
#include <variant>

namespace game {

using namespace questions;

namespace {

// The file's bytes, or why they cannot be had (as a problem of the file as a whole).
std::variant<QByteArray, QString> fileBytes(const QString& path) {
    files::FileRead read = files::readRegularFile(path, kMaxSetFileBytes);
    if (!read.failure)
        return std::move(read.bytes);
    using Kind = files::ReadFailure::Kind;
    switch (read.failure->kind) {
    case Kind::Missing:
        return QStringLiteral("файл не найден");
    case Kind::Folder:
        return QStringLiteral("это папка, а нужен файл с вопросами: таблица, вопросы Moodle или JSON lines");
    case Kind::NotRegular:
        return QStringLiteral(
            "это не обычный файл, а нужен файл с вопросами: таблица, вопросы Moodle или JSON lines");
    case Kind::TooLarge:
        // A negative size means that the length is not known, so the message then leaves the byte
        // count out.
        if (read.failure->size >= 0)
            return QStringLiteral(
                       "файл больше %1 МиБ (%2 байт): набор вопросов столько не занимает, это не он")
                .arg(kMaxSetFileBytes >> 20)
                .arg(read.failure->size);
        // Shifting by 20 turns bytes into whole MiB: 5242880 gives 5, and a remainder is dropped.
        return QStringLiteral("файл больше %1 МиБ: набор вопросов столько не занимает, это не он")
            .arg(kMaxSetFileBytes >> 20);
    // Leaves the switch for the message below, the one that adds the system's own reason.
    case Kind::Unreadable:
        break;
    }
    return QStringLiteral("файл не прочитать: %1").arg(files::systemReason(read.failure->error));
}

QString located(const QString& path, const SetProblem& problem, const QString& sheet = {}) {
    if (problem.line <= 0)
        return QStringLiteral("%1: %2").arg(path, problem.text);
    QString text = problem.text;
    if (!problem.column.isEmpty())
        text = QStringLiteral("столбец %1: %2").arg(problem.column, text);
    if (!sheet.isEmpty())
        text = QStringLiteral("лист «%1», %2").arg(sheet, text);
    if (problem.fileLine > 0 && problem.fileLine != problem.line)
        text += QStringLiteral(" (строка файла %1)").arg(problem.fileLine);
    // All three parts go into one `arg` call, which fills the markers in a single pass: a "%2"
    // inside the path or the text stays as it is. That is why the line is made a string first.
    return QStringLiteral("%1:%2: %3").arg(path, QString::number(problem.line), text);
}

QString formatOf(const SetReading& reading) {
    // The format leads; encoding and place follow only where the reader gave them.
    QStringList parts{reading.format};
    for (const QString& part : {reading.encoding, reading.where})
        if (!part.isEmpty())
            parts << part;
    return parts.join(QStringLiteral(", "));
}

// Levels that a run of seven games will repeat questions of, in one warning.
std::optional<SetProblem> repeatWarning(const QuestionSet& set) {
    QStringList levels;
    for (int level = 1; level <= LevelCount; ++level)
        if (set.level(level).size() < GamesInRun)
            levels << QString::number(level);
    if (levels.isEmpty())
        return std::nullopt;
    // The last `arg` fills both `%3` markers with the number of games.
    return SetProblem{0, QStringLiteral("в %1 %2 меньше %3 вопросов: за %3 игр подряд вопросы повторятся")
                             .arg(levels.size() == 1 ? QStringLiteral("уровне") : QStringLiteral("уровнях"),
                                  levels.join(QStringLiteral(", ")))
                             .arg(GamesInRun)};
}

// The problems of the file: the reader's, then the rules'. When the reader kept
// rows out, the set-wide counts of the rest would mislead, so only the rules'
// problems of single rows are added.
std::vector<SetProblem> problemsOf(const SetReading& reading) {
    std::vector<SetProblem> problems = reading.problems;
    for (SetProblem& problem : checkRows(reading.rows))
        if (reading.problems.empty() || problem.line > 0)
            problems.push_back(std::move(problem));
    std::ranges::stable_sort(problems, {}, &SetProblem::line);
    return problems;
}

} // namespace

LoadedSet loadQuestionSet(const QString& path) {
    std::variant<QByteArray, QString> bytes = fileBytes(path);
    if (const QString* problem = std::get_if<QString>(&bytes))
        return {{}, {located(path, {0, *problem})}, {}, {}};
    const SetReading reading = readSet(std::get<QByteArray>(bytes));
    LoadedSet loaded;
    for (const SetProblem& problem : problemsOf(reading))
        loaded.problems << located(path, problem, reading.sheet);
    loaded.format = formatOf(reading);
    std::vector<SetProblem> warnings = reading.warnings;
    // Checked after the problems are stored and before the rows are converted: `toQuestionSet`
    // gets only rows without a reported problem.
    if (loaded.ok()) {
        loaded.questions = toQuestionSet(reading.rows);
        // Placed ahead of the reader's warnings, as it concerns the whole set.
        if (std::optional<SetProblem> repeats = repeatWarning(loaded.questions))
            warnings.insert(warnings.begin(), *repeats);
    }
    // Runs for a refused file too, so the reader's warnings are shown beside its problems.
    for (const SetProblem& warning : warnings)
        loaded.warnings << located(path,
                                   {warning.line, QStringLiteral("предупреждение: ") + warning.text,
                                    warning.column, warning.fileLine},
                                   reading.sheet);
    return loaded;
}

QStringList setSummary(const LoadedSet& loaded) {
    QStringList counts;
    int total = 0;
    const Question* first = nullptr;
    for (const std::vector<Question>& level : loaded.questions.levels) {
        counts << QString::number(level.size());
        total += int(level.size());
        // Takes the first question of the lowest level that has one. A set without questions
        // leaves this null, and the summary then ends after the counts.
        if (!first && !level.empty())
            first = &level.front();
    }
    QStringList summary{loaded.format, QStringLiteral("%1; по уровням с 1 по %2: %3")
                                           .arg(russianCount(total, "вопрос", "вопроса", "вопросов"))
                                           .arg(LevelCount)
                                           .arg(counts.join(QStringLiteral(", ")))};
    if (first) {
        QStringList answers;
        for (int answer = 1; answer <= AnswerCount; ++answer)
            answers << QStringLiteral("%1: %2").arg(QChar(answerLetter(answer)),
                                                    first->answers[std::size_t(answer - 1)]);
        summary << QStringLiteral("первый вопрос: %1 — %2; верный ответ %3")
                       .arg(first->question, answers.join(QStringLiteral("; ")),
                            QChar(answerLetter(first->key)));
    }
    return summary;
}

} // namespace game
