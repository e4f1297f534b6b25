/*
 * Picks the noun's form by the last two digits: 21 takes `one`, but 11 and 111 take `many`.
 */
#include "questions/RussianCount.h"

namespace questions {

QString russianCount(int count, const char* one, const char* few, const char* many) {
    const int ones = count % 10;
    const bool teens = count % 100 / 10 == 1;
    const char* noun = !teens && ones == 1 ? one : !teens && ones >= 2 && ones <= 4 ? few : many;
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(noun));
}

} // namespace questions
