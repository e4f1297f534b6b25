#include "game/PresentationRules.h"

#include "game/Bands.h"
#include "kit/Font.h"

namespace game {

namespace {

constexpr int kNormalPoints = 12;
constexpr int kReducedPoints = 10;
constexpr int kQuestionLengthLimit = 125;
// Answer B has a length limit of its own; A, C and D share the other.
constexpr int kAnswerBLengthLimit = 65;
constexpr int kAnswerLengthLimit = 55;

int fontPixels(qsizetype length, int limit) {
    return kit::pointsToPixels(length > limit ? kReducedPoints : kNormalPoints);
}

} // namespace

int RevealPause(int question) {
    return question <= kFirstBandEnd    ? kFirstBandRevealPause
           : question <= kSecondBandEnd ? kSecondBandRevealPause
                                        : kLastBandRevealPause;
}

int questionFontPixels(const QString& question) {
    return fontPixels(question.size(), kQuestionLengthLimit);
}

int answerFontPixels(int answer, const QString& text) {
    return fontPixels(text.size(), answer == 2 ? kAnswerBLengthLimit : kAnswerLengthLimit);
}

} // namespace game
