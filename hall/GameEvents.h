// What the game shows that the room plays along with, as the hall hears it.
#pragma once

#include <QString>
#include <array>
#include <variant>

namespace hall {

// Question `number` and all four of its answers are on the screen: voting opens.
struct QuestionShown {
    int number = 0;
    QString question;
    std::array<QString, 4> answers;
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
