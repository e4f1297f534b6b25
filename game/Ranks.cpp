/*
 * Picks a lost game's rank: losing at 5 gives `kRankNone`, at 6 `kRankAfter5`.
 */
#include "game/Ranks.h"

#include "game/Bands.h"

namespace game {

QString rankOfLostGame(int question) {
    return question <= kFirstBandEnd ? kRankNone : question <= kSecondBandEnd ? kRankAfter5 : kRankAfter10;
}

} // namespace game
