/*
 * Gathers what a reader finds in a question export: questions that pass the rule are stored, the
 * others are only counted by reason, and problems are listed as they come. The counts become
 * warnings when result is called, which is once, at the end. A cap on questions or problems sets
 * stopped_; offer does not test it, so the reader has to ask stopped() as it goes.
 */
#include "questions/formats/QuestionTally.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace questions {

namespace {

bool fullyRight(double percent) {
    // The tolerance lets a grade that was computed or rounded, such as 99.9999999, still count as
    // 100.
    return std::abs(percent - 100) < 1e-6;
}

bool partlyRight(double percent) {
    return percent > 0 && percent < 100 && !fullyRight(percent);
}

// One form for letters such as "й" however the file composed them, as the game's other readers keep.
QString composed(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

} // namespace

void QuestionTally::Lines::add(int line) {
    // The count goes on past kListedLines while the list stops growing, so a warning can give the
    // true total with a few sample lines.
    ++count;
    if (first.size() < kListedLines)
        first.push_back(line);
}

void QuestionTally::offer(int line, const QString& question, const std::vector<GradedAnswer>& answers) {
    if (answers.size() != 4)
        return skip(line, SkipReason::AnswerCount);
    const auto right = std::find_if(answers.begin(), answers.end(),
                                    [](const GradedAnswer& answer) { return fullyRight(answer.percent); });
    // The first test must come first: with no right answer, right + 1 would lie past the end.
    if (right == answers.end() || std::any_of(right + 1, answers.end(), [](const GradedAnswer& answer) {
            return fullyRight(answer.percent);
        }))
        return skip(line, SkipReason::RightAnswerCount);
    // Checked after the rule, so skipped questions do not use up the cap: 10,000 are taken, and
    // the next one that passes stops the reading.
    if (int(read_.questions.size()) == kMaxImportedQuestions) {
        read_.problems.push_back({line, QStringLiteral("в файле больше %1 вопросов: прочитаны первые %1 — "
                                                       "разделите файл на части")
                                            .arg(QLocale(QLocale::Russian).toString(kMaxImportedQuestions))});
        stopped_ = true;
        return;
    }
    if (std::any_of(answers.begin(), answers.end(),
                    [](const GradedAnswer& answer) { return partlyRight(answer.percent); }))
        partialCredit_.add(line);
    // The right answer is numbered from 1: if the third of the four is right, right - begin is 2
    // and 3 is stored.
    ImportedQuestion taken{line, composed(question), {}, int(right - answers.begin()) + 1};
    std::transform(answers.begin(), answers.end(), taken.answers.begin(),
                   [](const GradedAnswer& answer) { return composed(answer.text); });
    read_.questions.push_back(std::move(taken));
}

void QuestionTally::skip(int line, SkipReason reason) {
    skipped_[std::size_t(reason)].add(line);
}

void QuestionTally::problem(int line, const QString& text) {
    if (stopped_)
        return;
    read_.problems.push_back({line, text});
    // The hundredth problem is kept and the closing note follows it with the same line.
    if (int(read_.problems.size()) == kMaxImportProblems) {
        read_.problems.push_back({line, QStringLiteral("дальше файл не читается: в нём больше %1 ошибок — "
                                                       "проверьте, что это выгрузка Moodle в нужном формате")
                                            .arg(kMaxImportProblems)});
        stopped_ = true;
    }
}

ImportedQuestions QuestionTally::result() && {
    if (partialCredit_.count > 0)
        read_.warnings.push_back({0, partialCreditWarning(partialCredit_.count, partialCredit_.first)});
    for (int reason = 0; reason < kSkipReasonCount; ++reason) {
        const Lines& lines = skipped_[std::size_t(reason)];
        if (lines.count > 0)
            read_.warnings.push_back({0, skippedWarning(SkipReason(reason), lines.count, lines.first)});
    }
    return std::move(read_);
}

} // namespace questions
