// The pace of judging an answer.
#pragma once

namespace game {

// Suspense after a choice: 300 ms for each number of the question.
constexpr int kSuspensePerQuestion = 300;
// A right answer blinks its slot this many rounds, drawn anew for each answer.
constexpr int kFewestBlinkRounds = 3;
constexpr int kMostBlinkRounds = 5;
// After a right answer's blinking, before whatever comes next.
constexpr int kAfterRightPause = 1000;
// After a wrong answer the right one flashes this often, 200 ms a half.
constexpr int kWrongFlashes = 3;
constexpr int kWrongFlashHalf = 200;
// After the flashing, before the end-of-game screen.
constexpr int kBeforeGoodByePause = 300;

// Half a blink of a right answer: quick in the first band, slower later on.
constexpr int kFirstBandBlinkHalf = 100;
constexpr int kLaterBlinkHalf = 300;

int SuspensePause(int question);
int BlinkHalfPeriod(int question);

} // namespace game
