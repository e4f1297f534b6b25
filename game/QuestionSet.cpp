/*
 * Turns the bank's constant UTF-8 tables into a `QuestionSet`, level by level, keeping the order
 * of the rows.
 */
#include "game/QuestionSet.h"

#include "game/bank/Bank.h"

#include <algorithm>

namespace game {

namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QuestionSet fromBank() {
    QuestionSet set;
    for (int level = 1; level <= questions::LevelCount; ++level)
        for (const bank::BankQuestion& row : bank::level(level)) {
            Question question{text(row.question), {}, row.key};
            std::ranges::transform(row.answers, question.answers.begin(), text);
            set.level(level).push_back(std::move(question));
        }
    return set;
}

} // namespace

const QuestionSet& builtInQuestions() {
    // Callers get a reference to this one object, which lives until the program's statics are
    // destroyed.
    static const QuestionSet bank = fromBank();
    return bank;
}

} // namespace game
