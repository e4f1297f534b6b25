#include "game/SlotLooks.h"

#include "kit/Application.h"
#include "kit/Error.h"

namespace game {

void loadLookOrKeep(kit::Image& slot, assets::SlotLook look) {
    try {
        assets::LoadSlotPicture(slot, look);
    } catch (const kit::Error& error) {
        kit::Application::current().loop().reportAndGoOn(error.message());
    }
}

} // namespace game
