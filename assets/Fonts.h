// The fonts built into the program and the Windows font names they stand in for.
#pragma once

namespace assets {

// Registers the embedded fonts and maps the window descriptions' font names
// onto them, so every machine draws the same pixels. Call once, before any
// text is measured; the program leaves that moment to kit::setFontLoader.
void registerFonts();

} // namespace assets
