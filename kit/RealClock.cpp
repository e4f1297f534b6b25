#include "kit/RealClock.h"

#include "kit/Application.h"
#include "kit/Timer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

namespace kit {

namespace {

constexpr qint64 kNsPerMs = 1'000'000;
// A chain this far behind its documented instants has stalled (the machine
// slept, a box waited for the player): it goes on from now rather than
// rushing through its remaining pauses.
constexpr qint64 kStallNs = 250 * kNsPerMs;
// Qt timers wake up to a millisecond late: they are set this much early and
// the rest is slept precisely.
constexpr qint64 kEarlyNs = 2 * kNsPerMs;

} // namespace

// Sees every event the application hands out, and when its loop is about to
// wait for more: a chain starts with the first event after such a wait.
class RealClock::ChainWatch : public QObject {
  public:
    explicit ChainWatch(RealClock& clock) : clock_(clock) {}

    bool eventFilter(QObject*, QEvent*) override {
        clock_.eventArrived();
        return false;
    }

  private:
    RealClock& clock_;
};

RealClock::RealClock() : watch_(std::make_unique<ChainWatch>(*this)) {
    elapsed_.start();
    QCoreApplication::instance()->installEventFilter(watch_.get());
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     watch_.get(), [this] { loopWaits(); });
}

RealClock::~RealClock() = default;

qint64 RealClock::now() const {
    return elapsed_.elapsed();
}

void RealClock::pause(int ms) {
    const qint64 nowNs = elapsed_.nsecsElapsed();
    qint64 dueNs = documentedNs_.value_or(chainStartNs_.value_or(nowNs)) + ms * kNsPerMs;
    if (nowNs - dueNs > kStallNs)
        dueNs = nowNs;
    documentedNs_ = dueNs;
    ++pausing_;
    waitUntil(dueNs);
    --pausing_;
}

// Waits in steps of whatever happens meanwhile: a call queued from another
// thread may release it. Its end is `ms` from now, not from the chain's
// documented instants: it waits for something outside the chain. The chain
// goes on from the instant it ended.
void RealClock::pauseUntil(int ms, const std::function<bool()>& released) {
    const qint64 dueNs = elapsed_.nsecsElapsed() + ms * kNsPerMs;
    ++pausing_;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.start(int(std::max<qint64>((dueNs - kEarlyNs - elapsed_.nsecsElapsed()) / kNsPerMs, 0)));
    while (!released() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (released()) {
        documentedNs_ = elapsed_.nsecsElapsed();
    } else {
        sleepUntil(dueNs);
        documentedNs_ = dueNs;
    }
    --pausing_;
}

void RealClock::waitUntil(qint64 dueNs) {
    const qint64 coarseMs = (dueNs - kEarlyNs - elapsed_.nsecsElapsed()) / kNsPerMs;
    if (coarseMs > 0) {
        QEventLoop loop;
        QTimer::singleShot(int(coarseMs), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    sleepUntil(dueNs);
}

void RealClock::sleepUntil(qint64 dueNs) const {
    const qint64 remainingNs = dueNs - elapsed_.nsecsElapsed();
    if (remainingNs > 0)
        std::this_thread::sleep_for(std::chrono::nanoseconds(remainingNs));
}

// The loop of a pause waits too, in the middle of its chain. Chains that
// waited for one another run without a wait between them and go on from the
// documented end of the one before, which is when they came due.
void RealClock::loopWaits() {
    if (pausing_ != 0)
        return;
    idle_ = true;
    chainStartNs_.reset();
    documentedNs_.reset();
}

void RealClock::eventArrived() {
    if (!idle_)
        return;
    idle_ = false;
    chainStartNs_ = elapsed_.nsecsElapsed();
}

void RealClock::runUntil(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Each tick is due a whole number of intervals after the timer was switched on;
// one that comes more than an interval late lets the missed ones go.
void RealClock::startTimer(Timer& timer) {
    auto ticking = std::make_unique<Ticking>();
    ticking->dueNs = elapsed_.nsecsElapsed() + timer.interval() * kNsPerMs;
    ticking->timer.setSingleShot(true);
    ticking->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticking->timer, &QTimer::timeout, [this, &timer] { tick(timer); });
    arm(*ticking);
    timers_[&timer] = std::move(ticking);
}

void RealClock::arm(Ticking& ticking) {
    const qint64 coarseMs = (ticking.dueNs - kEarlyNs - elapsed_.nsecsElapsed()) / kNsPerMs;
    ticking.timer.start(int(std::max<qint64>(coarseMs, 0)));
}

void RealClock::tick(Timer& timer) {
    Ticking& ticking = *timers_.at(&timer);
    const qint64 dueNs = ticking.dueNs;
    sleepUntil(dueNs);
    // Woken early and slept to the due instant: the chain starts then.
    if (pausing_ == 0 && chainStartNs_ && *chainStartNs_ < dueNs)
        chainStartNs_ = dueNs;
    const qint64 intervalNs = std::max(timer.interval(), 1) * kNsPerMs;
    const qint64 nowNs = elapsed_.nsecsElapsed();
    ticking.dueNs += intervalNs;
    if (ticking.dueNs <= nowNs)
        ticking.dueNs += (nowNs - ticking.dueNs) / intervalNs * intervalNs + intervalNs;
    arm(ticking);
    Application::current().loop().timerDue(timer);
}

void RealClock::stopTimer(Timer& timer) {
    timers_.erase(&timer);
}

} // namespace kit
