// What the big screen shows of the hall: the strip paintHall draws, in a
// window of its own beside the game's, or right of the scene while the game
// is full screen, and after a game the board, over that window or the whole
// full screen. Kept up to date with the room: the network's thread never
// calls into the window's; the strip reads the room's latest view four times
// a second, and the game's side of the hall whenever it changes, and
// repaints only what changed.
#pragma once

#include "hall/HallScreen.h"
#include "hall/rules/HallView.h"
#include "kit/Panel.h"

#include <QTimer>
#include <functional>
#include <memory>

namespace kit {
class Form;
}

namespace hall {

class HallWindow {
  public:
    // The room's view as last published; null before the first.
    using LatestView = std::function<std::shared_ptr<const HallView>()>;
    // Fills in the game's side of what the strip shows.
    using GameSide = std::function<void(HallScreenContent&)>;

    // Shows the strip beside `game` or in it as soon as the loop runs,
    // without taking the focus. `content` gives the addresses and the room code.
    HallWindow(HallScreenContent content, LatestView latestView, GameSide gameSide, kit::Form& game);
    ~HallWindow();
    HallWindow(const HallWindow&) = delete;
    HallWindow& operator=(const HallWindow&) = delete;

    // Reads the latest view and the game's side, as the timer does; true when
    // they changed. The strip is then repainted when Qt next paints, and the
    // board put over the full screen or taken off at once. The window also
    // follows the game into full screen and out: hidden there, shown again after.
    bool refresh();

  private:
    void paintWindow(QPainter& painter, QRectF area) const;

    HallScreenContent content_;
    LatestView latestView_;
    GameSide gameSide_;
    kit::Form& game_;
    kit::Panel panel_;
    bool gameFullScreen_ = false;
    bool covering_ = false;
    QTimer poll_; // stops before the panel goes
};

} // namespace hall
