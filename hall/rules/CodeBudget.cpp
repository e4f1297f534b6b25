#include "hall/rules/CodeBudget.h"

#include <algorithm>

namespace hall {

CodeBudget::CodeBudget(int most, Millis refillEvery)
    : most_(std::max(most, 1)), every_(std::max<Millis>(refillEvery, 1)), left_(most_) {}

int CodeBudget::left(Millis now) const {
    if (left_ >= most_ || now <= since_)
        return left_;
    const Millis gained = (now - since_) / every_;
    return gained >= most_ - left_ ? most_ : left_ + int(gained);
}

void CodeBudget::wrong(Millis now) {
    // Brings the count to `now`, keeping what is already on its way to the next try.
    const int before = left(now);
    if (before >= most_) {
        guessing_ = false;
        since_ = now;
    } else if (now > since_) {
        since_ += Millis(before - left_) * every_;
    }
    left_ = before;
    if (left_ > 0)
        --left_;
    if (left_ == 0)
        guessing_ = true;
}

} // namespace hall
