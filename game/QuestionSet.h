// The bank compiled into the program, as the set a run plays with unless the
// player names one of their own.
#pragma once

#include "questions/QuestionSet.h"

namespace game {

using questions::Question;
using questions::QuestionSet;

// Made once on first use.
const QuestionSet& builtInQuestions();

} // namespace game
