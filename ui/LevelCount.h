// How many levels a question set has. A game asks one question of each level,
// question N of level N, and the main window has a hidden loader button for
// each; the bank, the question sets and the pool all hold this many levels.
#pragma once

namespace ui {

constexpr int LevelCount = 15;

} // namespace ui
