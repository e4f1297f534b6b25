#include "game/QuestionSet.h"

#include "game/bank/Bank.h"

namespace game {

namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QuestionSet fromBank() {
    QuestionSet set;
    for (int level = 1; level <= LevelCount; ++level)
        for (const bank::BankQuestion& row : bank::level(level))
            set.level(level).push_back(
                {text(row.question),
                 {text(row.answers[0]), text(row.answers[1]), text(row.answers[2]), text(row.answers[3])},
                 row.key});
    return set;
}

} // namespace

const QuestionSet& builtInQuestions() {
    static const QuestionSet bank = fromBank();
    return bank;
}

} // namespace game
