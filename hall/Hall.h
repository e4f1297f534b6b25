// The room playing along from phones, for as long as the run lasts: the
// server for the phones, the watch on what the game shows and the hall's
// strip on the big screen.
#pragma once

#include "hall/GameFeed.h"
#include "hall/HallScreen.h"

#include <QString>
#include <memory>
#include <variant>

namespace game {
struct GameState;
}
namespace ui {
class TForm1;
}

namespace hall {

class GameWatch;
class HallServer;
class HallWindow;

struct HallSettings {
    QString address; // IPv4; empty: that of the default route's interface
    int port = 0;    // 0: the first free of 8080..8099
};

class Hall {
  public:
    // Opens the hall to the network, before any window is made. A port that
    // is taken or an address the machine does not have gives the reason, one
    // line. With no network to serve on, the hall opens without a server,
    // says so, and the game plays on alone.
    static std::variant<std::unique_ptr<Hall>, QString> open(const HallSettings& settings);
    ~Hall();
    Hall(const Hall&) = delete;
    Hall& operator=(const Hall&) = delete;

    // What the hall shows and watches of the game on `form`, as long as it is
    // kept (it must go before the form does): the strip beside the form (or
    // in it, full screen) and the watch on what the game shows.
    struct OnScreen;
    std::unique_ptr<OnScreen> show(ui::TForm1& form, const game::GameState& state);
    // The page with the room code in it, as the QR code carries it; empty without a network.
    const QString& pageAddress() const { return content_.pageAddress; }

  private:
    Hall();

    HallScreenContent content_; // its view stays empty: the strip reads the room's as it changes
    GameFeed feed_;
    std::unique_ptr<HallServer> server_;
};

struct Hall::OnScreen {
    ~OnScreen();
    std::unique_ptr<GameWatch> watch;
    std::unique_ptr<HallWindow> window;
};

} // namespace hall
