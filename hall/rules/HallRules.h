// The room's state and rules: who has joined, the votes, the points and the
// limits that keep the hall safe from anyone on the network. A plain class
// with no thread and no socket: the server hands it every connection, message
// and game event with the instant it happened, and sends what it puts in the
// outbox.
#pragma once

#include "hall/rules/GameEvents.h"
#include "hall/rules/HallView.h"
#include "hall/rules/Outbox.h"

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace hall {

struct HallLimits {
    int phones = 200;
    int messagesPerSecond = 10;
    int floodSecondsToClose = 3;
    Millis joinWithin = 10'000;
    Millis silentAfter = 60'000;
    int messageBytes = 1024;
    // Wrong codes from one address: five, then one a second (CodeTries.h).
    int wrongCodesBeforeSlowing = 5;
    Millis slowedTryEvery = 1'000;
    // Wrong codes from the whole room (CodeBudget.h): 30 tries at most held,
    // one more a second. In an 8-hour day that is 30 + 28,800 = 28,830 tries,
    // 2.9 % of the 1,000,000 six-digit codes: the chance of guessing the code
    // within the day stays below 5 %.
    int roomWrongCodesHeld = 30;
    Millis roomWrongCodeEvery = 1'000;
    // Players the run remembers from one address, once they have left (joined
    // ones are never capped): beyond it the one silent longest is forgotten,
    // so that waves of newcomers from one address forget that address's own
    // players, not everyone else's. A class behind one NAT address (30-odd
    // phones, each perhaps a second player once its page lost its token) stays
    // well under 100, and 100 is a tenth of what the run remembers in all.
    int rememberedPerAddress = 100;
};

// The run's two ways in.
struct RoomKeys {
    QString code;    // typed by hand: six digits
    QString joinKey; // carried by the QR code's address: 16 hex digits, 64 random bits
};

// The ways in (hall/rules/Protocol.h): a remembered phone's token is taken at
// once; the QR code's key is never slowed; a typed code is slowed per address
// and, while the room's budget of wrong codes is spent, held until it can be
// checked. The run remembers at most `phones` * 5 players; when it or an
// address is at its cap, the one gone and silent longest is forgotten.
class HallRules {
  public:
    // `newToken` gives each joining phone its secret.
    HallRules(RoomKeys keys, std::function<std::string()> newToken, HallLimits limits = {});
    ~HallRules();
    HallRules(const HallRules&) = delete;
    HallRules& operator=(const HallRules&) = delete;

    // A WebSocket connection from `address` is open; it must join within the limit.
    void connected(ConnectionId connection, const std::string& address, Millis now);
    // One text message from the connection.
    void received(ConnectionId connection, std::string_view text, Millis now, Outbox& out);
    // A ping or pong from the connection, which the channel answers itself:
    // it counts against the connection's rate of messages all the same.
    void controlFrame(ConnectionId connection, Millis now, Outbox& out);
    // The connection is gone; its phone keeps its name and points for the
    // run. A phone whose page `left` (it closed the channel) no longer counts
    // at once; one that vanished counts until it has been silent too long.
    void disconnected(ConnectionId connection, Millis now, Outbox& out, bool left = false);
    // Time passes: closes connections that did not join in time (a join the
    // hall holds is in time) and those silent too long; checks the held typed
    // codes the room's budget allows.
    void tick(Millis now, Outbox& out);
    // The game showed something.
    void apply(const GameEvent& event, Millis now, Outbox& out);

    // Whether the connection is open and its phone has joined.
    bool joined(ConnectionId connection) const;
    // What the big screen shows; phones silent since `now` - 60 s no longer count.
    HallView view(Millis now) const;
    const QString& roomCode() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace hall
