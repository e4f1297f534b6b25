/*
 * Picks the pause between two answers by band; a band's last question still has that band's pause.
 */
#include "game/PresentationRules.h"

#include "game/Bands.h"

namespace game {

int RevealPause(int question) {
    return question <= kFirstBandEnd    ? kFirstBandRevealPause
           : question <= kSecondBandEnd ? kSecondBandRevealPause
                                        : kLastBandRevealPause;
}

} // namespace game
