#include "assets/SlotPicture.h"

#include "kit/Application.h"
#include "kit/Image.h"

namespace assets {

namespace {

const char* fileName(SlotLook look) {
    switch (look) {
    case SlotLook::SlotNormal:
        return "11.bmp";
    case SlotLook::SlotChosen:
        return "21.bmp";
    case SlotLook::SlotCorrect:
        return "31.bmp";
    }
    return "";
}

} // namespace

void LoadSlotPicture(kit::Image& slot, SlotLook look) {
    const QString folder = kit::Application::current().programFolder();
    slot.loadFromFile(folder + QLatin1Char('/') + QString::fromLatin1(fileName(look)));
}

} // namespace assets
