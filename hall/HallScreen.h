// What the big screen shows of the hall, as one vertical strip: how to join
// (a QR code, the address and the room code), how many phones are in, and
// then, by the moment, how many have voted, how the room voted, or the
// leaderboard. Laid out for a strip beside the full-screen scene (about
// 400 x 1080) or a window of its own (about 420 x 700), at any size between.
#pragma once

#include "hall/HallView.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace hall {

struct HallScreenContent {
    QString pageAddress;  // what the QR code carries: the page with the room in it
    QString shownAddress; // what is written under the code for typing in
    QString roomCode;     // empty when there is no network to join over
    HallView view;
};

// Fills `area` with the strip: black, with the game's orange and white
// Liberation Sans, its sizes following the area's. Players' names are drawn
// as plain text on one line, cut with an ellipsis where they do not fit.
// Nothing is drawn outside `area`.
void paintHall(QPainter& painter, QRectF area, const HallScreenContent& content);

} // namespace hall
