// The credits slides: headings, bodies and line breaks.
#pragma once

#include <QString>

namespace effects {

struct Slide {
    QString heading;
    QString body;
};

// Slide `number` (1 to 7) of the roll; `makerAddress` is the maker's web page.
Slide creditsSlide(int number, const QString& makerAddress);
// The slide that now and then takes the place of slide 7.
Slide alternateSlide7();

} // namespace effects
