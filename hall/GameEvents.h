// What the game shows that the room plays along with, as the hall hears it.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <ctime>
#include <variant>

namespace hall {

// Now on CLOCK_REALTIME, in ns: a clock other processes read too, so that a
// benchmark's phones can set their own instants beside the hall's.
inline std::int64_t realtimeNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Question `number` and all four of its answers are on the screen: voting opens.
struct QuestionShown {
    int number = 0;
    QString question;
    std::array<QString, 4> answers;
    // When the game posted it (`realtimeNs`): what the hall's delays are measured from.
    std::int64_t postedAtNs = 0;
};

// The game took the contestant's answer: voting closes.
struct AnswerTaken {};

// The game shows its verdict; `rightAnswer` is 1..4. `gameOver` when the
// verdict ends the game (a wrong answer, or the last question answered right).
struct Verdict {
    int rightAnswer = 0;
    bool gameOver = false;
};

using GameEvent = std::variant<QuestionShown, AnswerTaken, Verdict>;

} // namespace hall
