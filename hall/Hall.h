// The room playing along from phones, for as long as the run lasts: the
// server for the phones, the watch on what the game shows and the hall's
// window on the big screen.
#pragma once

#include "hall/GameFeed.h"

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
    // Opens the hall to the network and shows its window. A port that is
    // taken or an address the machine does not have gives the reason, one
    // line. With no network to serve on, the hall says so and the game
    // plays on alone.
    static std::variant<std::unique_ptr<Hall>, QString> open(const HallSettings& settings, ui::TForm1& form,
                                                             const game::GameState& state);
    ~Hall();
    Hall(const Hall&) = delete;
    // The page with the room code in it, as the QR code carries it; empty without a network.
    const QString& pageAddress() const { return pageAddress_; }
    Hall& operator=(const Hall&) = delete;

  private:
    Hall();

    QString pageAddress_;
    GameFeed feed_;
    std::unique_ptr<HallServer> server_;
    std::unique_ptr<GameWatch> watch_;
    std::unique_ptr<HallWindow> window_;
};

} // namespace hall
