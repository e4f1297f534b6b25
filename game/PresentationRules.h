// The pace and the font sizes of a question's presentation.
#pragma once

#include <QString>

namespace game {

constexpr int kBannerPause = 1000;
constexpr int kQuestionPause = 2000;

// The pause between two answers: 500 ms for questions 1 to 5, 1000 ms for 6 to
// 10, 1500 ms for 11 to 15.
int RevealPause(int question);

// Font heights in pixels: 12 pt, or 10 pt for a text over its length limit
// (125 characters for the question, 55 for answers A, C and D, 65 for B).
int questionFontPixels(const QString& question);
int answerFontPixels(int answer, const QString& text);

} // namespace game
