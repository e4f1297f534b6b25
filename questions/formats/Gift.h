// GIFT, Moodle's text format: "::title:: question { =right ~wrong ~wrong ~wrong }".
#pragma once

#include "questions/formats/ImportedQuestions.h"

#include <QStringView>

namespace questions {

// True when, past blank and "//" comment lines, the text opens with a
// "$CATEGORY:" line or a "::title::", or its first question (up to a blank
// line) does not start with "{" and holds an answer block: "{" with "=", "~",
// "#", T, F, TRUE, FALSE or nothing first, closed by "}" on the block's last
// line. A CSV table or JSON lines never look so, nor does Aiken, whose
// question ends with its "ANSWER:" line.
bool looksLikeGift(QStringView text);

// Takes multiple-choice questions ("~" among the answers) with four answers,
// one of them "=" and the rest "~"; "~%50%" partial credit counts as wrong,
// with a warning. A choice with no "=" (weights on every answer) lets the
// player pick several and is skipped, as are the other question types
// ({T}, {#...}, {=a -> b}, {}, {=a =b}, text with no answer block) and a
// question with an <img> in its text or an answer. Titles,
// format markers ([html], [moodle], [markdown], [plain]), answer feedback
// ("#...") and general feedback ("####...") are dropped, escapes undone and
// text after the answer block makes a "_____" gap in the question.
ImportedQuestions readGift(QStringView text);

} // namespace questions
