#include "game/Ranks.h"

namespace game {

QString rankOfLostGame(int question) {
    return question < 6 ? kRankNone : question <= 10 ? kRankAfter5 : kRankAfter10;
}

} // namespace game
