// The wall clock. A pause runs a nested Qt event loop, so the window stays
// painted and answers the desktop while the chain waits; input and timer ticks
// that arrive meanwhile are queued by the event loop until the chain ends.
#pragma once

#include "kit/Clock.h"

#include <QElapsedTimer>
#include <map>
#include <memory>

class QTimer;

namespace kit {

class RealClock : public Clock {
  public:
    RealClock();
    ~RealClock() override;

    qint64 now() const override;
    void pause(int ms) override;
    void runUntil(const std::function<bool()>& done) override;
    void startTimer(Timer& timer) override;
    void stopTimer(Timer& timer) override;

  private:
    QElapsedTimer elapsed_;
    std::map<Timer*, std::unique_ptr<QTimer>> timers_;
};

} // namespace kit
