#include "game/QuestionPool.h"

#include "game/bank/Bank.h"

namespace game {

namespace {
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
} // namespace

void QuestionPool::LoadLevel(int level) {
    const auto questions = bank::level(level);
    PoolSize[level] = int(questions.size());
    int slot = 1;
    for (const bank::BankQuestion& question : questions) {
        QuestionText[slot] = text(question.question);
        for (int answer = 1; answer <= 4; ++answer)
            AnswerText[4 * (slot - 1) + answer] = text(question.answers[answer - 1]);
        AnswerKey[slot] = question.key;
        ++slot;
    }
}

} // namespace game
