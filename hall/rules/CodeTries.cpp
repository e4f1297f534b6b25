/*
 * Counts wrong codes by address and, once the free ones are spent, allows another check only when
 * the wait since the last wrong one is over.
 */
#include "hall/rules/CodeTries.h"

#include <algorithm>

namespace hall {

bool CodeTries::mayTry(const std::string& address, Millis now) const {
    const auto found = tries_.find(address);
    return found == tries_.end() || found->second.wrong < freeTries_ || now - found->second.last >= every_;
}

void CodeTries::wrong(const std::string& address, Millis now) {
    // An address already in the map evicts nobody.
    if (tries_.size() >= kAddresses && !tries_.contains(address))
        tries_.erase(std::min_element(tries_.begin(), tries_.end(), [](const auto& a, const auto& b) {
            return a.second.last < b.second.last;
        }));
    Tries& tries = tries_[address];
    ++tries.wrong;
    tries.last = now;
}

} // namespace hall
