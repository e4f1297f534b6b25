// Which character answers which question slot.
#pragma once

#include <QChar>

namespace game {

// The answer (1 to 4 for A to D) that `typed` chooses, or 0 when it chooses
// none: the Latin letter in either case, the digit, or the Cyrillic letter
// that the Russian keyboard layout puts on the same key.
int answerForCharacter(QChar typed);

} // namespace game
