#include "game/questionset/QuestionSetFile.h"

#include "files/RegularFile.h"

#include "questions/RussianCount.h"
#include "questions/formats/SetReader.h"
#include "game/questionset/SetRules.h"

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
        return QStringLiteral("это папка, а нужен файл с вопросами (CSV или JSON lines)");
    case Kind::NotRegular:
        return QStringLiteral("это не обычный файл, а нужен файл с вопросами (CSV или JSON lines)");
    case Kind::TooLarge:
        if (read.failure->size >= 0)
            return QStringLiteral("файл больше %1 МиБ (%2 байт): набор вопросов столько не занимает, это не он")
                .arg(kMaxSetFileBytes >> 20)
                .arg(read.failure->size);
        return QStringLiteral("файл больше %1 МиБ: набор вопросов столько не занимает, это не он")
            .arg(kMaxSetFileBytes >> 20);
    case Kind::Unreadable:
        break;
    }
    return QStringLiteral("файл не прочитать: %1").arg(files::systemReason(read.failure->error));
}

QString located(const QString& path, const SetProblem& problem) {
    return problem.line > 0
               ? QStringLiteral("%1:%2: %3").arg(path, QString::number(problem.line), problem.text)
               : QStringLiteral("%1: %2").arg(path, problem.text);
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
        return {{}, {located(path, {0, *problem})}};
    const SetReading reading = readSet(std::get<QByteArray>(bytes));
    LoadedSet loaded;
    for (const SetProblem& problem : problemsOf(reading))
        loaded.problems << located(path, problem);
    if (loaded.ok())
        loaded.questions = toQuestionSet(reading.rows);
    return loaded;
}

QString setSummary(const QuestionSet& set) {
    QStringList counts;
    int total = 0;
    for (const std::vector<Question>& level : set.levels) {
        counts << QString::number(level.size());
        total += int(level.size());
    }
    return QStringLiteral("%1; по уровням с 1 по %2: %3")
        .arg(russianCount(total, "вопрос", "вопроса", "вопросов"))
        .arg(LevelCount)
        .arg(counts.join(QStringLiteral(", ")));
}

} // namespace game
