#include "game/JudgementRules.h"

namespace game {

int SuspensePause(int question) {
    return question * kSuspensePerQuestion;
}

int BlinkHalfPeriod(int question) {
    return question <= 5 ? 100 : 300;
}

} // namespace game
