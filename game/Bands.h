// The bands of a game's questions: 1 to 5, 6 to 10 and 11 to the final one. A
// right answer to the last question of a band earns a rank; the pace of a
// question's presentation and of a right answer's blinking goes by its band.
#pragma once

#include "questions/SetShape.h"

namespace game {

constexpr int kFirstBandEnd = 5;
constexpr int kSecondBandEnd = 10;
// One question of each level, question N of level N.
constexpr int kFinalQuestion = questions::LevelCount;

} // namespace game
