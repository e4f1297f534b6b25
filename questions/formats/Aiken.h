// Aiken, Moodle's plainest format: a question line, its options and the key.
//
//     Какой протокол отдаёт веб-страницы?
//     A. SMTP
//     B) HTTP
//     C. FTP
//     D. SSH
//     ANSWER: B
//
// Options carry Latin capital letters in order, with "." or ")". Blank lines
// part the questions. The texts are plain: no HTML is read in them.
#pragma once

#include "questions/formats/ImportedQuestions.h"

#include <QStringView>

namespace questions {

// True when the first question, past blank lines, is that shape: text lines,
// options from "A" on (or with Russian letters, which the reader then names as
// the fault), then an "ANSWER:" line. A CSV table, JSON lines or GIFT never
// have options and an "ANSWER:" line so.
bool looksLikeAiken(QStringView text);

// Takes questions with options A to D; other counts of options are skipped
// with a warning. A question that breaks the shape (options out of order,
// Russian letters, no "ANSWER:" line, a key that names no option) is a problem.
ImportedQuestions readAiken(QStringView text);

} // namespace questions
