/*
 * Loads a slot's picture and falls back to the built-in one on `kit::Error`; other exceptions pass
 * through to the caller.
 */
#include "game/SlotLooks.h"

#include "kit/Application.h"
#include "kit/Error.h"
#include "kit/Image.h"

namespace game {

void loadLookOrBuiltIn(kit::Image& slot, assets::SlotLook look) {
    try {
        assets::LoadSlotPicture(slot, look);
    } catch (const kit::Error& error) {
        kit::Application::current().loop().reportAndGoOn(error.message());
        slot.setPicture(assets::builtInSlotPicture(look));
    }
}

} // namespace game
