// What the game says when it shows its verdict on an answer.
#pragma once

#include <QStringView>

namespace game {

inline constexpr QStringView kRightVerdict = u"Верно";
// Followed by the right answer.
inline constexpr QStringView kWrongVerdict = u"Неверно. Правильный ответ:";

} // namespace game
