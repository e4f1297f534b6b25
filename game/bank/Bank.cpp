/*
 * Finds a level's table by its number.
 */
#include "game/bank/Bank.h"

#include <array>

namespace game::bank {

std::span<const BankQuestion> level(int level) {
    static const std::array<std::span<const BankQuestion>, questions::LevelCount> levels = {
        level1, level2, level3,  level4,  level5,  level6,  level7,  level8,
        level9, level10, level11, level12, level13, level14, level15,
    };
    // Level 1 is index 0. Level 0 wraps to a huge index, and `at` throws for it as for 16.
    return levels.at(static_cast<std::size_t>(level - 1));
}

} // namespace game::bank
