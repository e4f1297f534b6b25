// The pace and the font sizes of a question's presentation.
#pragma once

#include <QString>

namespace game {

// The banner with the question's number shows this long before the question,
// the question this long before its answers.
constexpr int kBannerPause = 1000;
constexpr int kQuestionPause = 2000;

// The pause between two answers, longer in each band.
constexpr int kFirstBandRevealPause = 500;
constexpr int kSecondBandRevealPause = 1000;
constexpr int kLastBandRevealPause = 1500;
int RevealPause(int question);

// Font heights in pixels: 12 pt, or 10 pt for a text over its length limit
// (125 characters for the question, 55 for answers A, C and D, 65 for B).
int questionFontPixels(const QString& question);
int answerFontPixels(int answer, const QString& text);

} // namespace game
