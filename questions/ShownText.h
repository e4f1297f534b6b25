// Text from a set file as a message quotes it: what the player wrote must not
// turn into fake problem lines, terminal commands or a message of a megabyte.
#pragma once

#include <QString>
#include <QStringView>

namespace questions {

// How many characters of a quoted text a message shows before «…».
constexpr int kShownTextLength = 40;

// `text` with its control, format and line-separator characters written as
// U+XXXX and anything past kShownTextLength characters replaced by «…».
QString shownText(QStringView text);

// One character the same way, with a character outside the BMP kept whole.
QString shownCharacter(char32_t character);

// "U+0041", "U+1F600".
QString codePointName(char32_t character);

} // namespace questions
