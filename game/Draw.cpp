/*
 * Collects the level's unasked slots in one pass, noting the slot with the lowest order number on
 * the way, and falls back on that one when no unasked slot is left.
 */
#include "game/Draw.h"

#include "game/GameState.h"
#include "kit/Random.h"

#include <vector>

namespace game {

int drawQuestion(GameState& state, int level, kit::Random& random) {
    const int size = state.pool.PoolSize[level];
    std::vector<int> fresh;
    int oldest = 1;
    for (int slot = 1; slot <= size; ++slot) {
        if (state.AskedFlags[slot][level] == 0)
            fresh.push_back(slot);
        else if (state.AskedOrder[slot][level] < state.AskedOrder[oldest][level])
            oldest = slot;
    }
    const int slot = fresh.empty() ? oldest : fresh[std::size_t(random.below(int(fresh.size())))];
    state.AskedFlags[slot][level] = 1;
    // The count only grows here, so a lower number means asked longer ago.
    state.AskedOrder[slot][level] = ++state.askedCount;
    return slot;
}

} // namespace game
