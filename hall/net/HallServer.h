// The hall's server: one TCP port that serves the page and the phones' live
// channel, on a thread of its own with its own event loop, never the game's.
// Every call into the rules happens on that thread; the big screen reads the
// latest snapshot of the room from any thread without waiting for it.
#pragma once

#include "hall/rules/GameEvents.h"
#include "hall/rules/HallRules.h"
#include "hall/rules/HallView.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <variant>

namespace hall {

struct ServerSettings {
    std::string address; // IPv4, dotted
    int port = 0;        // 0: the first free of firstPort..lastPort
    int firstPort = 8080;
    int lastPort = 8099;
};

class HallServer {
  public:
    // A running server, or one line that says why the port could not be
    // opened. `allVotedToGame` is called on the server's thread when every
    // phone in play has voted; it must hand that over without waiting.
    static std::variant<std::unique_ptr<HallServer>, QString>
    start(const ServerSettings& settings, std::unique_ptr<HallRules> rules,
          std::function<void(int round)> allVotedToGame);
    // Stops the thread and closes every connection.
    ~HallServer();
    HallServer(const HallServer&) = delete;
    HallServer& operator=(const HallServer&) = delete;

    // From the game's thread: what the game shows, handed to the server's
    // thread in order. It never waits for that thread beyond a brief lock.
    void post(GameEvent event);

    int port() const;
    const std::string& address() const;
    // The room as the rules last left it.
    std::shared_ptr<const HallView> view() const;

  private:
    struct Network;
    explicit HallServer(std::unique_ptr<Network> network);

    std::unique_ptr<Network> network_;
    std::thread thread_;
};

} // namespace hall
