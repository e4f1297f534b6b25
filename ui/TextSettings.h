// How the main window shows a question and its answers: the labels' settings and
// the font size each text gets. The window uses them, and so does whatever
// measures a text against its label without a window (the question-set check).
#pragma once

#include "kit/Label.h"

#include <QString>

namespace ui {

// The bold text of the question, the answers and their letters.
inline const kit::Font kText{.pixelSize = 16, .bold = true};

// The question text `Label3` and the answer texts `Label8`..`Label11` (answer 1 = A .. 4 = D).
kit::LabelSettings questionTextSettings();
kit::LabelSettings answerTextSettings(int answer);

// A text longer than its limit gets the smaller font. Answer B has a limit of its own;
// A, C and D share the other.
constexpr int kQuestionLengthLimit = 125;
int answerLengthLimit(int answer);

// Font heights in pixels: 12 pt, or 10 pt for a text over its length limit.
int questionFontPixels(const QString& question);
int answerFontPixels(int answer, const QString& text);

} // namespace ui
