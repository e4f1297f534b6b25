// The network thread's side of the room: it hands the rules every phone's
// connection, message and departure, the ticks and the game's events, each
// with the instant it happened; carries what the rules send to the phones'
// sessions; and publishes what the big screen shows for any thread to read.
#pragma once

#include "hall/rules/GameEvents.h"
#include "hall/rules/HallRules.h"
#include "hall/rules/HallView.h"
#include "hall/rules/Outbox.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace hall {

class PhoneSession;

class Hub final : public Outbox {
  public:
    // `allVotedToGame` carries the rules' word that every phone has voted
    // back to the game; called on this thread, it must not wait.
    Hub(std::unique_ptr<HallRules> rules, std::function<void(int round)> allVotedToGame);

    // A phone's live channel is open: its number, never given before.
    ConnectionId opened(std::weak_ptr<PhoneSession> session, const std::string& address);
    // A text message. After it, and after each tick, a session whose phone
    // has joined hears so.
    void received(ConnectionId connection, std::string_view text);
    void controlFrame(ConnectionId connection);
    // `left`: the page closed the channel itself.
    void closed(ConnectionId connection, bool left);
    void tick();
    void apply(const GameEvent& event);

    void send(ConnectionId to, std::string text) override;
    void close(ConnectionId connection) override;
    void allVoted(int round) override;

    // From any thread.
    std::shared_ptr<const HallView> view() const { return view_.load(); }

  private:
    // The connection's session while it is open.
    std::shared_ptr<PhoneSession> session(ConnectionId connection) const;
    void tellIfJoined(ConnectionId connection);
    void publish();

    std::unique_ptr<HallRules> rules_;
    std::function<void(int)> allVotedToGame_;
    std::unordered_map<ConnectionId, std::weak_ptr<PhoneSession>> phones_;
    ConnectionId lastConnection_ = 0;
    std::atomic<std::shared_ptr<const HallView>> view_;
};

} // namespace hall
