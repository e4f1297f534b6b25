// Setting an answer slot's look while a game runs.
#pragma once

#include "assets/SlotPicture.h"

namespace kit {
class Image;
}

namespace game {

// Loads `look` into `slot`. A file that cannot be read is reported in the
// error box and the slot keeps its picture: the game goes on to its next
// question or final screen rather than stopping half-way.
void loadLookOrKeep(kit::Image& slot, assets::SlotLook look);

} // namespace game
