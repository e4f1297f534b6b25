/*
 * Hands events from one posting thread to one taking thread through a lock-free queue of owned
 * pointers, and an eventfd wakes the taker. Posting never waits: when the queue is full the event
 * is deleted and counted as dropped.
 */
#include "hall/GameFeed.h"

#include <boost/lockfree/spsc_queue.hpp>
#include <cstdint>
#include <stdexcept>
#include <sys/eventfd.h>
#include <unistd.h>

namespace hall {

namespace {

// Far more than a game shows between two of the network's turns.
constexpr std::size_t kCapacity = 256;

} // namespace

struct GameFeed::Queue {
    boost::lockfree::spsc_queue<GameEvent*, boost::lockfree::capacity<kCapacity>> events;
};

GameFeed::GameFeed() : queue_(std::make_unique<Queue>()), wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (wake_ < 0)
        throw std::runtime_error("eventfd");
}

GameFeed::~GameFeed() {
    GameEvent* event = nullptr;
    // Events never taken still belong to the queue.
    while (queue_->events.pop(event))
        delete event;
    close(wake_);
}

void GameFeed::post(GameEvent event) {
    auto* owned = new GameEvent(std::move(event));
    if (!queue_->events.push(owned)) {
        delete owned;
        dropped_.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    // Written after the push, so a woken taker finds the event.
    const std::uint64_t one = 1;
    // A full counter (never in practice) still leaves the descriptor readable.
    [[maybe_unused]] const auto written = write(wake_, &one, sizeof one);
}

bool GameFeed::take(GameEvent& event) {
    GameEvent* next = nullptr;
    if (!queue_->events.pop(next))
        return false;
    event = std::move(*next);
    delete next;
    return true;
}

// One read resets the counter, however many posts raised it. Call it before draining with take():
// cleared afterwards, it could swallow the wake of an event posted in between.
void GameFeed::clearWake() {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(wake_, &count, sizeof count);
}

} // namespace hall
