// The full-window backgrounds: a dark field with a coloured glow in the bottom-right
// corner and the game's emblem in the upper left.
#pragma once

#include <QImage>
#include <QString>

namespace art {

enum class Glow { Blue, Green, Red, Pink };

QImage background(Glow glow, const QString& fontFamily);

} // namespace art
