// What the tests of the Moodle-export readers share: how they show what a reader gave when a
// check fails, and their texts written as UTF-8 literals.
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

namespace import_tests {

inline QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace import_tests
