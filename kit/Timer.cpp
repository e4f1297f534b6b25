/*
 * Registers a timer with the application's clock and removes it again, only when its state really
 * changes.
 */
#include "kit/Timer.h"

#include "kit/Application.h"
#include "kit/Clock.h"

namespace kit {

Timer::Timer(QString name, int intervalMs, bool enabled) : name_(std::move(name)), interval_(intervalMs) {
    setEnabled(enabled);
}

Timer::~Timer() {
    // A running clock keeps the timer's address, so the timer must be taken off it before it goes.
    setEnabled(false);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Application& app = Application::current();
    if (enabled) {
        app.clock().startTimer(*this);
    } else {
        app.clock().stopTimer(*this);
        // Stopping the clock does not reach a tick already handed to the loop.
        app.loop().dropTick(*this);
    }
}

void Timer::tick() {
    if (enabled_ && onTick_)
        onTick_();
}

} // namespace kit
