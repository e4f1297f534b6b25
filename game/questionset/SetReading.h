// What reading a set file gives: its rows and the problems that kept rows out.
#pragma once

#include "game/questionset/SetRow.h"

#include <vector>

namespace game {

struct SetReading {
    std::vector<SetRow> rows;
    std::vector<SetProblem> problems;
};

} // namespace game
