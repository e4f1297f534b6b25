#include "game/PresentationRules.h"

#include "kit/Font.h"

namespace game {

namespace {

constexpr int kNormalPoints = 12;
constexpr int kReducedPoints = 10;
constexpr int kQuestionLengthLimit = 125;

int fontPixels(qsizetype length, int limit) {
    return kit::pointsToPixels(length > limit ? kReducedPoints : kNormalPoints);
}

} // namespace

int RevealPause(int question) {
    return question <= 5 ? 500 : question <= 10 ? 1000 : 1500;
}

int questionFontPixels(const QString& question) {
    return fontPixels(question.size(), kQuestionLengthLimit);
}

// Answer B keeps the normal size up to 65 characters, the others up to 55.
int answerFontPixels(int answer, const QString& text) {
    return fontPixels(text.size(), answer == 2 ? 65 : 55);
}

} // namespace game
