/*
 * strerror answers in the locale's encoding, so the text is decoded from that.
 */
#include "game/questionset/SystemReason.h"

#include <cstring>

namespace game {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace game
