// The hall's server: one TCP port that serves the page and the phones' live
// channel, on a thread of its own with its own event loop, never the game's.
// Every call into the rules happens on that thread; the big screen reads the
// latest snapshot of the room from any thread without waiting for it.
#pragma once

#include "hall/GameFeed.h"
#include "hall/HallRules.h"
#include "hall/HallView.h"

#include <QString>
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
    // A running server, or one line that says why the port could not be opened.
    static std::variant<std::unique_ptr<HallServer>, QString>
    start(const ServerSettings& settings, std::unique_ptr<HallRules> rules, GameFeed& feed);
    // Stops the thread and closes every connection.
    ~HallServer();
    HallServer(const HallServer&) = delete;
    HallServer& operator=(const HallServer&) = delete;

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
