// The game's round emblem: a magenta disc in a violet rim with atom-like orbits about a
// glowing core and the game's title across it.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace art {

// Paints the emblem centred on centre; core is the colour of the glow at its middle and
// fontFamily names the loaded bold font for the title.
void drawEmblem(QPainter& painter, QPointF centre, qreal diameter, QColor core, const QString& fontFamily);

} // namespace art
