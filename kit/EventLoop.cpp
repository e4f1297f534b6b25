/*
 * Runs handlers one at a time on the caller's stack: post and timerDue drain the queues at once
 * when no chain runs, and otherwise only add to them. The queues are looked at afresh after each
 * chain, so input posted during a tick goes ahead of timers still waiting. inChain_ guards against
 * re-entry, and ModalScope lifts it for nested chains.
 */
#include "kit/EventLoop.h"

#include "kit/Error.h"
#include "kit/ErrorReport.h"
#include "kit/Timer.h"

#include <algorithm>

namespace kit {

EventLoop::EventLoop(ErrorReport& report) : report_(report) {}

void EventLoop::post(std::function<void()> handler) {
    if (stopped_)
        return;
    inputs_.push_back(std::move(handler));
    if (!inChain_)
        drain();
}

void EventLoop::timerDue(Timer& timer) {
    if (stopped_ || std::find(dueTimers_.begin(), dueTimers_.end(), &timer) != dueTimers_.end())
        return;
    dueTimers_.push_back(&timer);
    if (!inChain_)
        drain();
}

void EventLoop::dropTick(Timer& timer) {
    std::erase(dueTimers_, &timer);
}

void EventLoop::reportAndGoOn(const QString& message) {
    if (reportedInChain_.contains(message))
        return;
    reportedInChain_ << message;
    report_.show(message);
}

void EventLoop::stop() {
    stopped_ = true;
    inputs_.clear();
    dueTimers_.clear();
}

void EventLoop::drain() {
    while (!stopped_) {
        if (!inputs_.empty()) {
            // Taken off the queue before it runs, since the handler may post, stop the loop or
            // drain it again through a ModalScope.
            auto handler = std::move(inputs_.front());
            inputs_.pop_front();
            runChain(handler);
        } else if (!dueTimers_.empty()) {
            Timer* timer = dueTimers_.front();
            dueTimers_.erase(dueTimers_.begin());
            runChain([timer] { timer->tick(); });
        } else {
            break;
        }
    }
}

void EventLoop::runChain(const std::function<void()>& handler) {
    inChain_ = true;
    reportedInChain_.clear();
    try {
        handler();
    } catch (const Error& error) {
        report_.show(error.message());
    } catch (const std::exception& error) {
        report_.show(QString::fromUtf8(error.what()));
    }
    inChain_ = false;
    if (chainEndListener_)
        chainEndListener_();
}

EventLoop::ModalScope::ModalScope(EventLoop& loop) : loop_(loop), outerInChain_(loop.inChain_) {
    loop_.inChain_ = false;
    loop_.drain();
}

EventLoop::ModalScope::~ModalScope() {
    // Nested chains leave the flag false, so the outer chain's value must be put back.
    loop_.inChain_ = outerInChain_;
}

} // namespace kit
