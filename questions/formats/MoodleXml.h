// Moodle XML, the question bank's own export: <quiz> with <question> elements.
#pragma once

#include "questions/formats/ImportedQuestions.h"

#include <QStringView>

namespace questions {

// True when the text is XML (a "<?xml ...?>" declaration, comments and a
// DOCTYPE may come first) whose first element is <quiz>.
bool looksLikeMoodleXml(QStringView text);

// Takes <question type="multichoice"> with <single>true</single> (or none) and
// four answers, one with fraction="100"; a fraction between 0 and 100 counts
// as wrong, with a warning. Categories are passed over silently; other
// questions, and those with a picture (an <img> or a <file> in the question
// text or an answer), are skipped with a warning. A DOCTYPE is refused: Moodle
// never writes one, and its entities could expand a small file into a huge
// text. Malformed XML gives one problem at the line where reading stopped.
ImportedQuestions readMoodleXml(QStringView text);

} // namespace questions
