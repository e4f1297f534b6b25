// The level, the difficulty and the key of a table's row, read from their cells.
#pragma once

#include "questions/SetFormat.h"
#include "questions/SetShape.h"

#include <QString>
#include <array>

namespace questions {

// A cell's number, or why there is none, and what the reader should know about it.
struct CellValue {
    int value = 0;
    QString problem; // empty when the value was read
    QString warning; // a reading that may not be the one meant
};

// A whole number, blanks around it allowed; the rules check its range.
CellValue levelCell(const QString& cell);

// 1, 2 or 3.
CellValue difficultyCell(const QString& cell);

// The right answer: its number 1..4, its letter, or its exact text. Latin A..D are
// the game's letters; Cyrillic А Б В Г count as the first to fourth answers when
// the header names the answers that way (or by number). Under Latin headers,
// Cyrillic А and С count as A and C, which they look like, and Б and Г as the
// second and fourth; В, which looks like B but is the third, is refused. A number
// that is also another answer's text is read as the number, with a warning.
// A number outside 1..4 that no answer holds is left to the rules.
CellValue keyCell(const QString& cell, AnswerNaming naming, const std::array<QString, AnswerCount>& answers);

} // namespace questions
