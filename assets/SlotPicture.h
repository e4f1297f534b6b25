// The three looks of an answer slot, read from bitmap files beside the program.
#pragma once

namespace kit {
class Image;
}

namespace assets {

enum class SlotLook { SlotNormal, SlotChosen, SlotCorrect };

// Reads the look's file anew from the program's folder into `slot`. On
// failure the slot keeps its picture and the error propagates.
void LoadSlotPicture(kit::Image& slot, SlotLook look);

} // namespace assets
