// The wall clock. A pause runs a nested Qt event loop, so the window stays
// painted and answers the desktop while the chain waits; input and timer ticks
// that arrive meanwhile are queued by the event loop until the chain ends.
//
// The pauses of one chain are laid end to end: each ends at its documented
// instant, the instant the chain's event came in plus every pause asked for
// since, so time spent loading and repainting between two pauses shortens the
// next pause instead of pushing the rest of the chain later.
#pragma once

#include "kit/Clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>

class QObject;

namespace kit {

class RealClock : public Clock {
  public:
    // Needs the Qt application: it watches the events the application hands out.
    RealClock();
    ~RealClock() override;

    qint64 now() const override;
    void pause(int ms) override;
    void pauseUntil(int ms, const std::function<bool()>& released) override;
    void runUntil(const std::function<bool()>& done) override;
    void startTimer(Timer& timer) override;
    void stopTimer(Timer& timer) override;

  private:
    class ChainWatch;

    struct Ticking {
        QTimer timer;
        qint64 dueNs = 0; // the next tick's documented instant
    };

    void waitUntil(qint64 dueNs);
    void sleepUntil(qint64 dueNs) const;
    void arm(Ticking& ticking);
    void tick(Timer& timer);
    void loopWaits();
    void eventArrived();

    QElapsedTimer elapsed_;
    std::map<Timer*, std::unique_ptr<Ticking>> timers_;
    // When the running chain's event came in, and the documented end of its
    // last pause; both unknown between chains.
    std::optional<qint64> chainStartNs_;
    std::optional<qint64> documentedNs_;
    // The loop has waited with no chain running: the next event starts a chain.
    bool idle_ = false;
    // Pauses in progress: nonzero while a chain waits in one.
    int pausing_ = 0;
    std::unique_ptr<ChainWatch> watch_;
};

} // namespace kit
