#include "kit/VirtualClock.h"

#include "kit/Application.h"
#include "kit/Timer.h"

#include <QCoreApplication>
#include <algorithm>

namespace kit {

namespace {
constexpr int kInput = 0;
constexpr int kTick = 1;
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;
} // namespace

void VirtualClock::at(qint64 when, std::function<void()> happening) {
    schedule_.emplace(Key{when, kInput, sequence_++}, Happening{std::move(happening)});
}

void VirtualClock::startTimer(Timer& timer) {
    schedule_.emplace(Key{now_ + timer.interval(), kTick, sequence_++}, Happening{{}, &timer});
}

void VirtualClock::stopTimer(Timer& timer) {
    std::erase_if(schedule_, [&timer](const auto& entry) { return entry.second.timer == &timer; });
}

bool VirtualClock::runNext(qint64 limit) {
    if (schedule_.empty() || std::get<0>(schedule_.begin()->first) > limit)
        return false;
    auto node = schedule_.extract(schedule_.begin());
    now_ = std::max(now_, std::get<0>(node.key()));
    Happening& happening = node.mapped();
    if (happening.timer) {
        Timer& timer = *happening.timer;
        // The next tick keeps the timer's rhythm, counted from this due time.
        schedule_.emplace(Key{std::get<0>(node.key()) + timer.interval(), kTick, sequence_++},
                          Happening{{}, &timer});
        Application::current().loop().timerDue(timer);
    } else {
        happening.run();
    }
    return true;
}

void VirtualClock::pause(int ms) {
    const qint64 end = now_ + ms;
    while (runNext(end)) {
    }
    now_ = end;
}

void VirtualClock::pauseUntil(int ms, const std::function<bool()>& released) {
    const qint64 end = now_ + ms;
    while (!released() && runNext(end)) {
    }
    if (!released())
        now_ = end;
}

void VirtualClock::runUntil(const std::function<bool()>& done) {
    // A test that never ends the nested loop must not hang: give up a virtual day later.
    // Qt's own events (showing, activation, focus) are handled between happenings.
    const qint64 horizon = now_ + kDayMs;
    do {
        QCoreApplication::processEvents();
    } while (!done() && runNext(horizon));
}

void VirtualClock::runTo(qint64 when) {
    while (!Application::current().terminated() && runNext(when)) {
    }
    now_ = std::max(now_, when);
}

} // namespace kit
