// The three looks of an answer slot: bitmap files a player may repaint, read
// at every use, and the same art built into the program for when a file
// cannot be read.
#pragma once

namespace kit {
class Image;
struct Picture;
} // namespace kit

namespace assets {

enum class SlotLook { SlotNormal, SlotChosen, SlotCorrect };

// Reads the look's file anew (the player's copy or the one beside the
// program, see assets/SlotFiles.h) into `slot`. On failure the slot keeps
// its picture and the error, naming the file tried, propagates.
void LoadSlotPicture(kit::Image& slot, SlotLook look);

// The look as built into the program: the art its files are delivered with.
const kit::Picture& builtInSlotPicture(SlotLook look);

} // namespace assets
