// The example questions of the authors' template: one a level, easiest first.
#pragma once

#include "questions/QuestionSet.h"

#include <vector>

namespace make_template {

// Simple questions on computers, each with four short answers and its key as 1..4,
// written only in characters that Windows-1251 holds.
std::vector<questions::Question> templateQuestions();

} // namespace make_template
