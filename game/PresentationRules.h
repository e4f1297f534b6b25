// The pace of a question's presentation.
#pragma once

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

} // namespace game
