/*
 * Pairs each slot look with its bitmap file name and its embedded picture in one switch, which
 * both the file load and the built-in lookup go through, so the two cannot drift apart.
 */
#include "assets/SlotPicture.h"

#include "assets/Pictures.h"
#include "assets/SlotFiles.h"
#include "kit/Image.h"

namespace assets {

namespace {

struct LookArt {
    const char* fileName;
    Embedded builtIn;
};

LookArt artOf(SlotLook look) {
    switch (look) {
    case SlotLook::SlotNormal:
        return {"11.bmp", Embedded::SlotNormal};
    case SlotLook::SlotChosen:
        return {"21.bmp", Embedded::SlotChosen};
    case SlotLook::SlotCorrect:
        return {"31.bmp", Embedded::SlotCorrect};
    }
    // Reached only by a value that is none of the enumerators.
    return {"", Embedded::SlotNormal};
}

} // namespace

void LoadSlotPicture(kit::Image& slot, SlotLook look) {
    slot.loadFromFile(slotFile(QString::fromLatin1(artOf(look).fileName)));
}

const kit::Picture& builtInSlotPicture(SlotLook look) {
    return picture(artOf(look).builtIn);
}

} // namespace assets
