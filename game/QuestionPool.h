// The question pool: one level of the run's questions at a time, in 1-based
// slots that all levels share. A load writes its level's count and slots,
// nothing else.
#pragma once

#include "questions/QuestionSet.h"

#include <QString>
#include <array>

namespace game {

using questions::AnswerCount;
using questions::LevelCount;
using questions::PoolCapacity;
using questions::QuestionSet;

struct QuestionPool {
    // `source` outlives the pool: the built-in bank or the player's set.
    explicit QuestionPool(const QuestionSet& source) : source_(source) {}

    // Index 0 of each table is unused: slots, answers and levels count from 1.
    std::array<QString, PoolCapacity + 1> QuestionText;
    std::array<QString, AnswerCount * PoolCapacity + 1> AnswerText; // answers of slot n: 4(n-1)+1 .. 4(n-1)+4
    std::array<int, PoolCapacity + 1> AnswerKey{};
    std::array<int, LevelCount + 1> PoolSize{};

    // The loader of level `level` (the hidden buttons Button6, Button9..Button22):
    // copies that level of the source into the pool.
    void LoadLevel(int level);

    const QString& answer(int slot, int answer) const {
        return AnswerText[AnswerCount * (slot - 1) + answer];
    }

  private:
    const QuestionSet& source_;
};

} // namespace game
