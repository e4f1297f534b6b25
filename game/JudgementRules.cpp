/*
 * Derives the judging delays from the question's number: question 10 waits 3000 ms in suspense.
 */
#include "game/JudgementRules.h"

#include "game/Bands.h"

namespace game {

int SuspensePause(int question) {
    return question * kSuspensePerQuestion;
}

int BlinkHalfPeriod(int question) {
    return question <= kFirstBandEnd ? kFirstBandBlinkHalf : kLaterBlinkHalf;
}

} // namespace game
