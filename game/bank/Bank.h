// The whole bank: the questions of each level in slot order.
#pragma once

#include "game/bank/Levels.h"

#include <span>

namespace game::bank {

constexpr int kLevelCount = 15;

// The questions of `level` (1..15), slot 1 first.
std::span<const BankQuestion> level(int level);

} // namespace game::bank
