// A clock for tests. Time stands still until the test or a pause moves it;
// then scheduled events and timer ticks happen at their exact instants, so a
// test reads as "post this at t, run to t', expect that".
#pragma once

#include "kit/Clock.h"

#include <functional>
#include <map>
#include <tuple>

namespace kit {

class VirtualClock : public Clock {
  public:
    qint64 now() const override { return now_; }
    void pause(int ms) override;
    void pauseUntil(int ms, const std::function<bool()>& released) override;
    void runUntil(const std::function<bool()>& done) override;
    void startTimer(Timer& timer) override;
    void stopTimer(Timer& timer) override;

    // Runs `happening` (typically posting an input event) at instant `when`.
    void at(qint64 when, std::function<void()> happening);
    // Lets time run to `when`, handling everything that falls due on the way.
    void runTo(qint64 when);

  private:
    // Order at one instant: input before timer ticks, then first come first served.
    using Key = std::tuple<qint64, int, quint64>;
    struct Happening {
        std::function<void()> run;
        class Timer* timer = nullptr;
    };

    bool runNext(qint64 limit);

    qint64 now_ = 0;
    quint64 sequence_ = 0;
    std::multimap<Key, Happening> schedule_;
};

} // namespace kit
