// What the big screen shows of the hall beside the game: a strip with how to
// join (a QR code, the address and the room code), how many phones are in,
// that someone is guessing the code while they are, and then, by the moment,
// the vote's countdown, that voting closed, or how the room voted. Laid out
// for a strip beside the full-screen scene (about 400 x 1080) or a window of
// its own (about 420 x 700), at any size between.
#pragma once

#include "hall/rules/HallView.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace hall {

// Where the room is in a question, as the game's side of the hall knows it.
enum class VoteMoment {
    None,    // joining, or a question's banner: nothing below the count
    Open,    // the room votes
    Closed,  // voting closed; the verdict is not in yet
    Results, // after the verdict until the next question's banner: the room's vote
};

struct HallScreenContent {
    QString pageAddress;  // what the QR code carries: the page with the room's join key
    QString shownAddress; // what is written under the code for typing in
    QString roomCode;     // six digits, typed by hand; empty when there is no network to join over
    HallView view;        // the room as the network last published it
    VoteMoment moment = VoteMoment::None;
    int secondsLeft = 0;            // while Open: the countdown, whole seconds; 0: until the contestant's key
    bool contestantWaiting = false; // while Open: the contestant answered and waits for the room
    bool boardShown = false;        // after a game, until hidden or the next game
};

// Fills `area` with the strip: black, with the game's orange and white
// Liberation Sans, its sizes following the area's. Players' names are drawn
// as plain text on one line, cut with an ellipsis where they do not fit.
// Nothing is drawn outside `area`.
void paintHall(QPainter& painter, QRectF area, const HallScreenContent& content);

} // namespace hall
