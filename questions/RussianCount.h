// A count with its noun in the Russian form the number takes.
#pragma once

#include <QString>

namespace questions {

// "1 вопрос", "3 вопроса", "25 вопросов": `one`, `few` and `many` are the noun's
// forms after 1, 2..4 and 5..20 (UTF-8).
QString russianCount(int count, const char* one, const char* few, const char* many);

} // namespace questions
