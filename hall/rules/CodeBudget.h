// Wrong room codes from the whole room, whatever their addresses: a bucket of
// tries that refills at a steady rate, so that guessing the six-digit code
// from many addresses at once stays as slow as from one.
//
// With the hall's numbers (HallLimits: 30 tries held, one more a second), an
// 8-hour day allows at most 30 + 8 * 3600 = 28,830 wrong codes: 2.9 % of the
// 1,000,000 codes, so the chance of guessing the code within the day stays
// below 5 %.
#pragma once

#include "hall/rules/Outbox.h"

namespace hall {

class CodeBudget {
  public:
    // `most` wrong tries at most held; one more every `refillEvery`.
    CodeBudget(int most, Millis refillEvery);

    // Whether a typed code may be checked now: a wrong one would have a try to spend.
    bool mayCheck(Millis now) const { return left(now) > 0; }
    // A wrong code (or key) was checked: spends a try, if any is left.
    void wrong(Millis now);
    // Someone is guessing: the tries ran out, and they have not all come back since.
    bool guessing(Millis now) const { return guessing_ && left(now) < most_; }

  private:
    int left(Millis now) const;

    int most_;
    Millis every_;
    int left_;         // tries left at `since_`
    Millis since_ = 0; // the refill counts whole `every_` from here
    bool guessing_ = false;
};

} // namespace hall
