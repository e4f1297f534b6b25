// What the set readers hand to the rules: questions with the rows they came
// from, and the problems and warnings found, each tied to a row of the file.
#pragma once

#include "questions/QuestionSet.h"

#include <QString>

namespace questions {

// A problem or a warning about a set: the row of the table as a spreadsheet shows
// it (in a text file without line breaks inside cells, its line; 0: the file as a
// whole) and what it is, in Russian.
struct SetProblem {
    int line;
    QString text;
    QString column = {}; // the column's letter, when it is one cell's
    int fileLine = 0;    // the line of a text file, when it differs from the row

    bool operator==(const SetProblem&) const = default;
};

// One question as read, with the row it came from.
struct SetRow {
    int line;
    int level;
    Question question;
    int fileLine = 0;        // as in SetProblem
    bool keyRefused = false; // the reader refused the key already; the rules check the rest
};

} // namespace questions
