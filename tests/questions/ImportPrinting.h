// How the tests show what a Moodle-export reader gave when a check fails.
#pragma once

#include "questions/formats/ImportedQuestions.h"

#include <ostream>

namespace questions {

inline void PrintTo(const ImportedQuestion& question, std::ostream* out) {
    *out << "line " << question.line << ": " << question.question.toStdString() << " [";
    for (const QString& answer : question.answers)
        *out << answer.toStdString() << " | ";
    *out << "key " << question.key << "]";
}

inline void PrintTo(const ImportNote& note, std::ostream* out) {
    *out << "line " << note.line << ": " << note.text.toStdString();
}

} // namespace questions
