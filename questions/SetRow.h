// What the set reader hands to the rules: questions with the lines they came
// from, and the problems found, each tied to a line of the file.
#pragma once

#include "questions/QuestionSet.h"

#include <QString>

namespace questions {

// A problem found in a set: the line of the file it is on (0: the file as a
// whole) and what is wrong, in Russian.
struct SetProblem {
    int line;
    QString text;

    bool operator==(const SetProblem&) const = default;
};

// One question as read, with the line of the file its row starts on.
struct SetRow {
    int line;
    int level;
    Question question;
};

} // namespace questions
