// How many messages a connection may send: ten a second; more are dropped,
// and a connection that keeps flooding for three seconds is closed.
#pragma once

#include "hall/rules/Outbox.h"

namespace hall {

class MessageRate {
  public:
    enum class Verdict { Take, Drop, Close };

    MessageRate(int perSecond, int floodSecondsToClose)
        : perSecond_(perSecond), closeAfter_(floodSecondsToClose) {}

    Verdict onMessage(Millis now);

  private:
    static constexpr Millis kSecond = 1000;

    int perSecond_;
    int closeAfter_;
    Millis windowStart_ = 0;
    int inWindow_ = 0;
    bool started_ = false;
    bool flooded_ = false;   // this second brought more than allowed
    int floodedSeconds_ = 0; // flooded seconds in a row, this one included
};

} // namespace hall
