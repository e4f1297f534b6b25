#include "kit/RealClock.h"

#include "kit/Application.h"
#include "kit/Timer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace kit {

namespace {

constexpr qint64 kNsPerMs = 1'000'000;
// A chain this far behind its documented instants has stalled (the machine
// slept, a box waited for the player): it goes on from now rather than
// rushing through its remaining pauses.
constexpr qint64 kStallNs = 250 * kNsPerMs;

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

// Qt timers take whole milliseconds and wake a fraction of one late, so the
// wait is rounded to the nearest millisecond rather than up.
void RealClock::waitUntil(qint64 dueNs) {
    const qint64 remainingMs = (dueNs - elapsed_.nsecsElapsed() + kNsPerMs / 2) / kNsPerMs;
    if (remainingMs <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(int(remainingMs), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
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

void RealClock::startTimer(Timer& timer) {
    auto qtimer = std::make_unique<QTimer>();
    qtimer->setTimerType(Qt::PreciseTimer);
    qtimer->setInterval(timer.interval());
    QObject::connect(qtimer.get(), &QTimer::timeout,
                     [&timer] { Application::current().loop().timerDue(timer); });
    qtimer->start();
    timers_[&timer] = std::move(qtimer);
}

void RealClock::stopTimer(Timer& timer) {
    timers_.erase(&timer);
}

} // namespace kit
