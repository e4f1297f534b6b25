#include "hall/rules/MessageRate.h"

namespace hall {

MessageRate::Verdict MessageRate::onMessage(Millis now) {
    if (!started_ || now - windowStart_ >= kSecond) {
        // A second without flooding, or a quiet gap of a whole second, ends the run of flooded ones.
        const bool nextInRow = started_ && flooded_ && now - windowStart_ < 2 * kSecond;
        if (!nextInRow)
            floodedSeconds_ = 0;
        started_ = true;
        windowStart_ = now;
        inWindow_ = 0;
        flooded_ = false;
    }
    if (++inWindow_ <= perSecond_)
        return Verdict::Take;
    if (!flooded_) {
        flooded_ = true;
        ++floodedSeconds_;
    }
    return floodedSeconds_ >= closeAfter_ ? Verdict::Close : Verdict::Drop;
}

} // namespace hall
