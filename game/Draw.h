// Which question of a level a presentation asks.
#pragma once

namespace kit {
class Random;
}

namespace game {

struct GameState;

// Draws a slot of `level` uniformly among those not yet asked in this run and
// marks it asked. Once every question of the level has been asked, it takes
// the one asked longest ago, so the draw always ends and repeats come in turn.
int drawQuestion(GameState& state, int level, kit::Random& random);

} // namespace game
