// The whole bank: the questions of each level in slot order.
#pragma once

#include "game/bank/Levels.h"
#include "questions/SetShape.h"

#include <span>

namespace game::bank {

// The questions of `level` (1 to `questions::LevelCount`), slot 1 first.
std::span<const BankQuestion> level(int level);

} // namespace game::bank
