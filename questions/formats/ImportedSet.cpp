#include "questions/formats/ImportedSet.h"

#include "questions/formats/LevelSpread.h"

namespace questions {

namespace {

std::vector<SetProblem> problemsOf(const std::vector<ImportNote>& notes) {
    std::vector<SetProblem> problems;
    for (const ImportNote& note : notes)
        problems.push_back({note.line, note.text});
    return problems;
}

} // namespace

SetReading setOf(ImportedQuestions imported, const QString& format) {
    SetReading reading;
    reading.format = format;
    reading.problems = problemsOf(imported.problems);
    reading.warnings = problemsOf(imported.warnings);
    for (ImportedQuestion& question : imported.questions)
        reading.rows.push_back(
            {question.line, 0, {std::move(question.question), std::move(question.answers), question.key}});
    // The questions read get their levels even when others could not be read, so that the rules
    // judge each of them as it will be played.
    if (std::optional<SetProblem> problem = spreadInOrder(reading.rows)) {
        if (reading.problems.empty())
            reading.problems.push_back(*problem);
        reading.rows.clear();
    }
    return reading;
}

} // namespace questions
