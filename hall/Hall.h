// The room playing along from phones, for as long as the run lasts: the
// server for the phones, the room's vote beside the game and the hall's
// strip and board on the big screen.
#pragma once

#include "hall/HallScreen.h"

#include <QString>
#include <memory>
#include <variant>
#include <vector>

namespace game {
class Game;
}
namespace kit {
class MenuItem;
}
namespace ui {
class TForm1;
}

namespace hall {

class HallServer;
class HallWindow;
class RoomVote;

// How long the room votes on a question, in seconds: 0 (until the
// contestant's answer), or from the shortest to the longest.
inline constexpr int kDefaultVoteSeconds = 20;
inline constexpr int kShortestVoteSeconds = 5;
inline constexpr int kLongestVoteSeconds = 120;

struct HallSettings {
    QString address; // IPv4; empty: that of the default route's interface
    int port = 0;    // 0: the first free of 8080..8099
    int voteSeconds = kDefaultVoteSeconds;
};

class Hall {
  public:
    // Opens the hall to the network, before any window is made. A port that
    // is taken or an address the machine does not have gives the reason, one
    // line. With no network to serve on, the hall opens without a server,
    // says so, and the game plays on alone. Needs the Qt application.
    static std::variant<std::unique_ptr<Hall>, QString> open(const HallSettings& settings);
    ~Hall();
    Hall(const Hall&) = delete;
    Hall& operator=(const Hall&) = delete;

    // What the hall adds to `game` on `form`, as long as it is kept (it must
    // go before the form, the game and this hall do): the room's vote, the
    // strip beside the form (or in it, full screen) and the board after each game.
    struct OnScreen;
    std::unique_ptr<OnScreen> show(ui::TForm1& form, game::Game& game);
    // The page with the room code in it, as the QR code carries it; empty without a network.
    const QString& pageAddress() const { return content_.pageAddress; }

  private:
    struct VoteLink;
    Hall();

    HallScreenContent content_; // its view stays empty: the strip reads the room's as it changes
    int voteMs_ = 0;
    std::shared_ptr<VoteLink> link_;
    std::unique_ptr<HallServer> server_;
};

struct Hall::OnScreen {
    explicit OnScreen(game::Game& game);
    ~OnScreen();
    game::Game& game;
    std::shared_ptr<RoomVote> vote;
    std::unique_ptr<HallWindow> window;
    std::vector<kit::MenuItem*> boardKeys;
};

} // namespace hall
