// The Windows Cyrillic code page (1251): the characters the game's fonts are
// known to draw, since the questions were written for it.
#pragma once

namespace questions {

// Whether `c` is a printable character of the code page.
bool inWindows1251(char32_t c);

} // namespace questions
