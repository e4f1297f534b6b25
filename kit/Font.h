// A font as a window description names it: family, character height in pixels, bold.
#pragma once

#include <QFont>
#include <QString>
#include <functional>

namespace kit {

struct Font {
    QString family = QStringLiteral("MS Sans Serif");
    int pixelSize = 11;
    bool bold = false;

    QFont toQFont() const;
};

// The fonts the window descriptions name are made available by `load`, which
// runs once, when the first text is about to be measured or drawn: the first
// frame, which shows no text, does not wait for fontconfig.
void setFontLoader(std::function<void()> load);
// Runs the loader, if it has not run yet: called before measuring or drawing text.
void loadFonts();

// Character height in pixels of a font of `points` at 96 dots per inch, rounded
// to the nearest pixel (12 pt -> 16 px, 10 pt -> 13 px).
int pointsToPixels(int points);

} // namespace kit
