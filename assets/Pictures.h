// The pictures built into the program.
#pragma once

#include "kit/Picture.h"

#include <QIcon>

namespace assets {

enum class Embedded {
    BackgroundBlue,
    BackgroundGreen,
    BackgroundRed,
    BackgroundPink,
    BannerFrame,
    QuestionFrame,
    SlotFrame,
    RankBackdrop,
    RankDiamond,
    RulesBackground,
    // The art of the three slot bitmaps, for when their files cannot be read.
    SlotNormal,
    SlotChosen,
    SlotCorrect,
};

// The embedded picture, decoded when first needed and shared by every control that shows it.
const kit::Picture& picture(Embedded which);

// The program's icon: a skull and crossbones.
QIcon programIcon();

} // namespace assets
