// The board of the run after a game, over the whole area it is given: the
// full screen, or the hall's window.
#pragma once

#include "hall/rules/HallView.h"

#include <QRectF>

class QPainter;

namespace hall {

// Fills `area` with the board of `view`: the ten best of the run, their
// points and this game's points in words, in text at least 1/27 of the
// area's height, readable from the back of a classroom. Nothing is drawn
// outside `area`.
void paintBoard(QPainter& painter, QRectF area, const HallView& view);

} // namespace hall
