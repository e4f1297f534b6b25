// What reading a set file gives: its rows, the problems that kept rows out, the
// warnings that did not, and what the file was found to be.
#pragma once

#include "questions/SetRow.h"

#include <vector>

namespace questions {

struct SetReading {
    std::vector<SetRow> rows;
    std::vector<SetProblem> problems;
    std::vector<SetProblem> warnings;
    QString format;   // "CSV", "таблица Excel (.xlsx)", "Moodle XML"…
    QString encoding; // of a text file: "UTF-8", "Windows-1251"…; empty for others
    QString where; // where in the file the questions are: "лист «Вопросы», заголовок в строке 8"
    QString sheet; // the sheet the rows are on, when it is not a spreadsheet's first
};

} // namespace questions
