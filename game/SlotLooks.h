// Setting an answer slot's look while a game runs.
#pragma once

#include "assets/SlotPicture.h"

namespace kit {
class Image;
}

namespace game {

// Loads `look` into `slot`. A file that cannot be read is reported in the
// error box and the slot gets the look's built-in picture: it always shows
// the look its step asks for, to go with the colours the step gives the
// labels, and the game goes on rather than stopping half-way.
void loadLookOrBuiltIn(kit::Image& slot, assets::SlotLook look);

} // namespace game
