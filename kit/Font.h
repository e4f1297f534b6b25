// A font as a window description names it: family, character height in pixels, bold.
#pragma once

#include <QFont>
#include <QString>

namespace kit {

struct Font {
    QString family = QStringLiteral("MS Sans Serif");
    int pixelSize = 11;
    bool bold = false;

    QFont toQFont() const;
};

// Character height in pixels of a font of `points` at 96 dots per inch, rounded
// to the nearest pixel (12 pt -> 16 px, 10 pt -> 13 px).
int pointsToPixels(int points);

} // namespace kit
