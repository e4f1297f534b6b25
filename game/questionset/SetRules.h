// The rules every question set meets, the player's own and the built-in bank
// alike: fifteen levels of one to PoolCapacity questions, whole and distinct
// answers, a key that names one of them, Windows Cyrillic characters only, and
// texts that fit their labels in the game's fonts.
#pragma once

#include "questions/SetRow.h"

#include <vector>

namespace game {

// Every problem of `rows`, sorted by line. Texts are measured with the fonts
// the window draws with: it needs a QGuiApplication and the embedded fonts
// (assets::registerFonts()).
std::vector<questions::SetProblem> checkRows(const std::vector<questions::SetRow>& rows);

// The set the rows make, rows in file order giving the slots. Meant for rows
// that checkRows passed; a row whose level is outside 1..LevelCount is left out.
questions::QuestionSet toQuestionSet(const std::vector<questions::SetRow>& rows);

// The questions of `set` as rows in level and slot order, the first on line 1.
std::vector<questions::SetRow> rowsOf(const questions::QuestionSet& set);

} // namespace game
