// The system's own words for an errno value, for messages to the player.
#pragma once

#include <QString>

namespace game {

QString systemReason(int error);

} // namespace game
