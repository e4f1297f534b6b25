/*
 * Copies one level of the source set into the shared slots.
 */
#include "game/QuestionPool.h"

#include "game/QuestionSet.h"

namespace game {

void QuestionPool::LoadLevel(int level) {
    const std::vector<Question>& questions = source_.level(level);
    PoolSize[level] = int(questions.size());
    // Slots past this level's count keep an earlier level's questions, so readers must stay within
    // `PoolSize[level]`.
    int slot = 1;
    for (const Question& question : questions) {
        QuestionText[slot] = question.question;
        for (int answer = 1; answer <= AnswerCount; ++answer)
            AnswerText[AnswerCount * (slot - 1) + answer] = question.answers[std::size_t(answer - 1)];
        AnswerKey[slot] = question.key;
        ++slot;
    }
}

} // namespace game
