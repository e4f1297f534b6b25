// What reading a set file gives: its rows and the problems that kept rows out.
#pragma once

#include "questions/SetRow.h"

#include <vector>

namespace questions {

struct SetReading {
    std::vector<SetRow> rows;
    std::vector<SetProblem> problems;
};

} // namespace questions
