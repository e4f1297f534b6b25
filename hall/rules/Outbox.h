// Where the hall's rules put what goes out: to the phones, which the server
// carries over the network, and back to the game.
#pragma once

#include <cstdint>
#include <string>

namespace hall {

// The server's number for one connection, never reused within a run.
using ConnectionId = std::uint64_t;
// Milliseconds of a steady clock: the server's real one, or a test's own.
using Millis = std::int64_t;

class Outbox {
  public:
    virtual ~Outbox() = default;
    // One WebSocket text message (UTF-8 JSON) to `to`.
    virtual void send(ConnectionId to, std::string text) = 0;
    // Closes `connection` once what was sent to it before has gone out.
    virtual void close(ConnectionId connection) = 0;
    // Every phone in play has voted in vote `round`: the game may end it early.
    virtual void allVoted(int round) = 0;
};

} // namespace hall
