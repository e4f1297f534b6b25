// The hexagonal frames that surround the banner, the question and the answers, and the
// three looks of an answer slot. All lie on the see-through ground RGB 109,96,158.
#pragma once

#include <QImage>

namespace art {

enum class SlotLook { Normal, Chosen, Correct };

QImage bannerFrame();
QImage questionFrame();
QImage slotFrame();
QImage answerSlot(SlotLook look);

} // namespace art
