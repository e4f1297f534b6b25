// The single-threaded event queue. Handling one event is a chain: the handler
// and everything it calls, to the end. Events that arrive during a chain wait
// and are handled after it: input in arrival order first, then due timers.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace kit {

class ErrorReport;
class Timer;

class EventLoop {
  public:
    explicit EventLoop(ErrorReport& report);

    // An input event: a key press, a button press or a close request.
    void post(std::function<void()> handler);

    // A timer came due. A timer that is already waiting ticks only once.
    void timerDue(Timer& timer);
    // A timer was switched off: a tick of it that waits is dropped.
    void dropTick(Timer& timer);

    // Shows `message` as the report of a failed step, but lets the running chain
    // go on. Within one chain each distinct message is shown once, so a file
    // that a step reads again and again brings up one box, not one per read.
    void reportAndGoOn(const QString& message);

    // Called each time an event's chain has ended, before the next is handled.
    void setChainEndListener(std::function<void()> listener) { chainEndListener_ = std::move(listener); }

    // True while an event's chain runs.
    bool inChain() const { return inChain_; }

    // Ends the run: nothing more is handled.
    void stop();
    bool stopped() const { return stopped_; }

    // While a modal form is shown, its events and the timers are handled as
    // chains of their own, nested in the chain that showed it.
    class ModalScope {
      public:
        explicit ModalScope(EventLoop& loop);
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

      private:
        EventLoop& loop_;
        bool outerInChain_;
    };

  private:
    void drain();
    void runChain(const std::function<void()>& handler);

    ErrorReport& report_;
    std::deque<std::function<void()>> inputs_;
    std::vector<Timer*> dueTimers_;
    QStringList reportedInChain_;
    std::function<void()> chainEndListener_;
    bool inChain_ = false;
    bool stopped_ = false;
};

} // namespace kit
