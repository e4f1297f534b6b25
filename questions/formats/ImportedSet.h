// A Moodle question bank's questions as a set: they come without levels, so they
// are spread over the levels in the order the bank lists them.
#pragma once

#include "questions/SetReading.h"
#include "questions/formats/ImportedQuestions.h"

namespace questions {

SetReading setOf(ImportedQuestions imported, const QString& format);

} // namespace questions
