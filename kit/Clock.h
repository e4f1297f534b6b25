// Where time comes from. The program runs on the wall clock; tests run on a
// virtual clock that jumps ahead at once, so the same game code is timed exactly.
#pragma once

#include <QtGlobal>
#include <functional>

namespace kit {

class Timer;

class Clock {
  public:
    virtual ~Clock() = default;

    // Milliseconds since the clock was made.
    virtual qint64 now() const = 0;

    // Blocks the running chain for `ms` milliseconds. Events that arrive
    // meanwhile wait in the event loop's queue.
    virtual void pause(int ms) = 0;
    // Blocks the running chain for at most `ms` milliseconds from now, and less
    // once `released` holds, which is asked after each thing that happens
    // meanwhile on this thread. Events that arrive meanwhile wait as in a
    // pause. The chain's later pauses count from the instant it ends.
    virtual void pauseUntil(int ms, const std::function<bool()>& released) = 0;

    // Runs a nested loop until `done` holds: the modal display of a second form.
    virtual void runUntil(const std::function<bool()>& done) = 0;

    // A timer was switched on (its first tick is one interval from now) or off.
    virtual void startTimer(Timer& timer) = 0;
    virtual void stopTimer(Timer& timer) = 0;
};

} // namespace kit
