// The pool and its loaders: what a load writes and what it leaves alone.
#include "game/QuestionPool.h"
#include "game/QuestionSet.h"
#include "game/bank/Bank.h"

#include <gtest/gtest.h>

namespace {

// Converts by the view's size, as no terminating zero is promised.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// Slot `slot` of the pool holds question `bankSlot` of `level`.
void expectSlotHolds(const game::QuestionPool& pool, int slot, int level, int bankSlot) {
    // Pool slots and bank slots count from 1, but the level's rows are indexed from 0.
    const auto& row = game::bank::level(level)[std::size_t(bankSlot - 1)];
    EXPECT_EQ(pool.QuestionText[slot], text(row.question)) << "slot " << slot;
    for (int answer = 1; answer <= 4; ++answer)
        EXPECT_EQ(pool.answer(slot, answer), text(row.answers[std::size_t(answer - 1)])) << "slot " << slot;
    EXPECT_EQ(pool.AnswerKey[slot], row.key) << "slot " << slot;
}

// Slot 0 is left out because slots count from 1. The largest level has 27 questions, so slots 28
// to 30 stay unused.
TEST(QuestionPool, StartsEmpty) {
    const game::QuestionPool pool(game::builtInQuestions());
    for (int level = 1; level <= 15; ++level)
        EXPECT_EQ(pool.PoolSize[level], 0);
    for (int slot = 1; slot <= 30; ++slot) {
        EXPECT_TRUE(pool.QuestionText[slot].isEmpty());
        EXPECT_EQ(pool.AnswerKey[slot], 0);
        for (int answer = 1; answer <= 4; ++answer)
            EXPECT_TRUE(pool.answer(slot, answer).isEmpty());
    }
}

TEST(QuestionPool, ASmallerLevelLeavesTheSlotsAboveItAndOtherLevelsAlone) {
    // The larger level has to be loaded first: level 3 then overwrites slots 1 to 7, and slots 8
    // to 27 still show level 8.
    game::QuestionPool pool(game::builtInQuestions());
    pool.LoadLevel(8);
    pool.LoadLevel(3);
    EXPECT_EQ(pool.PoolSize[3], 7);
    // A size outlives its questions: it stays 27 although slots 1 to 7 now belong to level 3.
    // Slots can therefore be read as a level's own only while that level is the last one loaded.
    EXPECT_EQ(pool.PoolSize[8], 27);
    for (int level : {1, 2, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15})
        EXPECT_EQ(pool.PoolSize[level], 0) << "level " << level;
    for (int slot = 1; slot <= 7; ++slot)
        expectSlotHolds(pool, slot, 3, slot);
    for (int slot = 8; slot <= 27; ++slot)
        expectSlotHolds(pool, slot, 8, slot);
    for (int slot = 28; slot <= 30; ++slot)
        EXPECT_TRUE(pool.QuestionText[slot].isEmpty());
}

TEST(QuestionPool, LoadingTwiceIsLoadingOnce) {
    game::QuestionPool once(game::builtInQuestions());
    once.LoadLevel(10);
    // The second load goes to a copy, so that the pool loaded once remains for comparison.
    game::QuestionPool twice = once;
    twice.LoadLevel(10);
    EXPECT_EQ(twice.QuestionText, once.QuestionText);
    EXPECT_EQ(twice.AnswerText, once.AnswerText);
    EXPECT_EQ(twice.AnswerKey, once.AnswerKey);
    EXPECT_EQ(twice.PoolSize, once.PoolSize);
}

TEST(QuestionPool, HoldsTheLongestTextsWhole) {
    game::QuestionPool pool(game::builtInQuestions());
    qsizetype longestQuestion = 0;
    qsizetype longestAnswer = 0;
    for (int level = 1; level <= 15; ++level) {
        // All levels share the same slots, so each one is measured before the next load overwrites
        // it.
        pool.LoadLevel(level);
        for (int slot = 1; slot <= pool.PoolSize[level]; ++slot) {
            longestQuestion = std::max(longestQuestion, pool.QuestionText[slot].size());
            for (int answer = 1; answer <= 4; ++answer)
                longestAnswer = std::max(longestAnswer, pool.answer(slot, answer).size());
        }
    }
    // The same maxima as BankContent finds in the bank itself, so the pool shortens neither.
    EXPECT_EQ(longestQuestion, 169);
    EXPECT_EQ(longestAnswer, 32);
}

} // namespace
