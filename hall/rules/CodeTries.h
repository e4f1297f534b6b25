// Wrong room codes (and join keys) from one address: after five, one try a
// second, so that one address cannot try the codes quickly. The room as a
// whole is held to its own budget (CodeBudget.h): many addresses together
// are no quicker than that.
#pragma once

#include "hall/rules/Outbox.h"

#include <string>
#include <unordered_map>

namespace hall {

class CodeTries {
  public:
    CodeTries(int freeWrongTries, Millis slowedTryEvery)
        : freeTries_(freeWrongTries), every_(slowedTryEvery) {}

    // Whether a code from `address` is to be checked now at all.
    bool mayTry(const std::string& address, Millis now) const;
    void wrong(const std::string& address, Millis now);
    void right(const std::string& address) { tries_.erase(address); }

  private:
    struct Tries {
        int wrong = 0;
        Millis last = 0;
    };
    // Beyond this many addresses the oldest are forgotten, so that the map
    // cannot grow without end; each of them is slowed again after five tries.
    static constexpr std::size_t kAddresses = 4096;

    int freeTries_;
    Millis every_;
    std::unordered_map<std::string, Tries> tries_;
};

} // namespace hall
