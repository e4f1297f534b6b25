/*
 * Places the question and four answer labels at fixed positions and picks font heights from text
 * length alone. The settings always carry kText's size; the height for a given text comes
 * separately from the font functions.
 */
#include "ui/TextSettings.h"

#include "kit/Font.h"

namespace ui {

namespace {

constexpr int kNormalPoints = 12;
constexpr int kReducedPoints = 10;
constexpr int kAnswerBLengthLimit = 65;
constexpr int kAnswerLengthLimit = 55;

// Length counts UTF-16 units, and a text exactly at the limit keeps the normal size: with limit
// 55, 55 gives 12 pt and 56 gives 10 pt.
int fontPixels(qsizetype length, int limit) {
    return kit::pointsToPixels(length > limit ? kReducedPoints : kNormalPoints);
}

} // namespace

kit::LabelSettings questionTextSettings() {
    return {.name = "Label3",
            .box = {64, 400, 657, 65},
            .font = kText,
            .colour = Qt::white,
            .align = kit::Align::Centre,
            .centreVertically = true,
            .wrap = true};
}

kit::LabelSettings answerTextSettings(int answer) {
    static const struct {
        const char* name;
        QPoint at;
    } places[] = {
        {"Label8", {76, 480}}, {"Label9", {452, 480}}, {"Label10", {76, 520}}, {"Label11", {452, 520}}};
    // The answer must be 1 to 4, as the index is unchecked: 3 reads places[2], Label10 at (76,
    // 520).
    const auto& place = places[answer - 1];
    return {.name = place.name,
            .box = {place.at, QSize(285, 25)},
            .font = kText,
            .colour = Qt::white,
            .centreVertically = true};
}

int questionFontPixels(const QString& question) {
    return fontPixels(question.size(), kQuestionLengthLimit);
}

int answerLengthLimit(int answer) {
    return answer == 2 ? kAnswerBLengthLimit : kAnswerLengthLimit;
}

int answerFontPixels(int answer, const QString& text) {
    return fontPixels(text.size(), answerLengthLimit(answer));
}

} // namespace ui
