// The wall clock with a ledger: it passes every call on to a RealClock and
// keeps what the documented instants are counted from, namely the pauses asked
// for in the running chain and the instant each timer was switched on.
#pragma once

#include "kit/RealClock.h"

#include <QElapsedTimer>
#include <map>

namespace bench {

class ProbeClock : public kit::Clock {
  public:
    // Real instants in milliseconds, with a fraction, since the probe began.
    double realNow() const { return double(elapsed_.nsecsElapsed()) / 1e6; }

    qint64 now() const override { return real_.now(); }
    void pause(int ms) override {
        pausedInChain += ms;
        lastPause = ms;
        real_.pause(ms);
    }
    // A held chain is dated from its release: its pauses so far no longer count.
    void pauseUntil(int ms, const std::function<bool()>& released) override {
        real_.pauseUntil(ms, released);
        pausedInChain = 0;
        lastPause = 0;
        if (onRelease)
            onRelease(realNow());
    }
    void runUntil(const std::function<bool()>& done) override { real_.runUntil(done); }
    void startTimer(kit::Timer& timer) override {
        timerStarts[&timer] = realNow();
        real_.startTimer(timer);
    }
    void stopTimer(kit::Timer& timer) override { real_.stopTimer(timer); }

    // Sum of the pauses of the running chain, and the last one; the probe
    // clears both when it begins a chain.
    int pausedInChain = 0;
    int lastPause = 0;
    // Hears the instant a held chain was let go, which it is dated from.
    std::function<void(double)> onRelease;
    std::map<const kit::Timer*, double> timerStarts;

  private:
    kit::RealClock real_;
    QElapsedTimer elapsed_ = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
};

} // namespace bench
