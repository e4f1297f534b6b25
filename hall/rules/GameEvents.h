// What the game shows that the room plays along with, as the network's side
// of the hall hears it from the game's.
#pragma once

#include "questions/SetShape.h"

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

// Question `number`'s banner is shown: the last vote's results leave.
struct QuestionBegins {
    int number = 0;
};

// Question `number` and all four of its answers are on the screen: vote
// `round` (the run's votes numbered from 1) opens.
struct QuestionShown {
    int round = 0;
    int number = 0;
    QString question;
    std::array<QString, questions::AnswerCount> answers;
    // How long the room may vote; 0: until the contestant's answer.
    int voteMs = 0;
    // When the game posted it (`realtimeNs`): what the hall's delays are
    // measured from in the load benchmark's trace.
    std::int64_t postedAtNs = 0;
};

// The vote ended: its time ran out, every phone voted or the contestant answered.
struct VoteClosed {};

// The game shows its verdict; `rightAnswer` is 1..4. `gameOver` when the
// verdict ends the game (a wrong answer, or the last question answered right).
struct Verdict {
    int rightAnswer = 0;
    bool gameOver = false;
};

// After a game, the board of the run comes on the big screen and the phones.
struct BoardShown {};

using GameEvent = std::variant<QuestionBegins, QuestionShown, VoteClosed, Verdict, BoardShown>;

} // namespace hall
