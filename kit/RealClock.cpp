#include "kit/RealClock.h"

#include "kit/Application.h"
#include "kit/Timer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace kit {

RealClock::RealClock() {
    elapsed_.start();
}

RealClock::~RealClock() = default;

qint64 RealClock::now() const {
    return elapsed_.elapsed();
}

void RealClock::pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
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
