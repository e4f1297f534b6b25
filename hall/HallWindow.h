// What the big screen shows of the hall: the strip paintHall draws, in a
// window of its own beside the game's, or right of the scene while the game
// is full screen; kept up to date with the room. The network's thread never
// calls into the window's: the strip reads the room's latest view four times
// a second and repaints only when it changed.
#pragma once

#include "hall/HallScreen.h"
#include "hall/HallView.h"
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

    // Shows the strip beside `game` or in it as soon as the loop runs,
    // without taking the focus. `content` gives the addresses and the room code; its view is
    // replaced by the latest one.
    HallWindow(HallScreenContent content, LatestView latestView, kit::Form& game);
    ~HallWindow();
    HallWindow(const HallWindow&) = delete;
    HallWindow& operator=(const HallWindow&) = delete;

    // Reads the latest view, as the timer does; true when it changed, and the
    // strip is then repainted when Qt next paints. The window also follows
    // the game into full screen and out: hidden there, shown again after.
    bool refresh();

  private:
    HallScreenContent content_;
    LatestView latestView_;
    kit::Form& game_;
    kit::Panel panel_;
    bool gameFullScreen_ = false;
    QTimer poll_; // stops before the panel goes
};

} // namespace hall
