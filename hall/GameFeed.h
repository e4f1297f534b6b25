// The hand-over from the game's thread to the network's: the game posts what
// it shows and never waits for the network's thread (a lock-free queue, then
// a write to an event descriptor); that thread is woken through the
// descriptor and takes the events in order.
#pragma once

#include "hall/GameEvents.h"

#include <atomic>
#include <memory>

namespace hall {

class GameFeed {
  public:
    GameFeed();
    ~GameFeed();
    GameFeed(const GameFeed&) = delete;
    GameFeed& operator=(const GameFeed&) = delete;

    // From the game's thread alone. An event that finds the queue full (the
    // network's thread stuck far behind) is dropped and counted, never waited for.
    void post(GameEvent event);
    // From the network's thread alone: the next event, if any.
    bool take(GameEvent& event);
    // Readable after a post; `clearWake` empties it before the events are taken.
    int wakeDescriptor() const { return wake_; }
    void clearWake();
    int dropped() const { return dropped_.load(std::memory_order_relaxed); }

  private:
    struct Queue;
    std::unique_ptr<Queue> queue_;
    int wake_ = -1;
    std::atomic<int> dropped_{0};
};

} // namespace hall
