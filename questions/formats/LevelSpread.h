// Levels for questions that come without them, from the order they stand in:
// the easiest first, the way a teacher writes them down.
#pragma once

#include "questions/SetRow.h"

#include <optional>
#include <vector>

namespace questions {

// The most questions a set without levels may have: a full pool in every level.
constexpr int kMostSpreadQuestions = LevelCount * PoolCapacity;

// Difficulties 1..3 take a band of levels each: 1–5, 6–10 and 11–15.
constexpr int kDifficulties = 3;
constexpr int kBandLevels = LevelCount / kDifficulties;

// The level of question `index` (from 0) of `count` spread in order over `levels`
// levels from `first` on: level k (from 1) takes questions ⌊(k−1)·count/levels⌋
// to ⌊k·count/levels⌋−1, so every level gets one when count ≥ levels.
int spreadLevel(int index, int count, int first, int levels);

// Why `count` questions without levels cannot fill a game, as a problem of the whole file, or nothing.
std::optional<SetProblem> spreadProblem(int count);

// Gives `rows` their levels in order over all the levels, or the problem that keeps them from it.
std::optional<SetProblem> spreadInOrder(std::vector<SetRow>& rows);

} // namespace questions
