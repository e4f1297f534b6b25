// What the game has just shown, for whoever follows it from outside, such as
// a room that plays along. The game tells its listeners in the order they
// were added and knows nothing of them. A listener must not pause the chain
// it is told in.
#pragma once

#include "questions/SetShape.h"

#include <QString>
#include <array>

namespace game {

class GameListener {
  public:
    virtual ~GameListener() = default;

    // Question `number`'s banner is shown: the question begins.
    virtual void questionBegins(int /*number*/) {}
    // Question `number` and all its answers are on the screen.
    virtual void questionShown(int /*number*/, const QString& /*question*/,
                               const std::array<QString, questions::AnswerCount>& /*answers*/) {}
    // The contestant's answer `answer` (1 for A) is taken and shown chosen.
    virtual void answerTaken(int /*answer*/) {}
    // The verdict on it is shown; `rightAnswer` is 1 for A. `gameOver` when
    // it ends the game: a wrong answer, or the last question answered right.
    virtual void verdict(int /*rightAnswer*/, bool /*gameOver*/) {}
    // A game's final screen is shown, won or lost.
    virtual void gameOver() {}
    // The next game of the run begins (Ctrl+N).
    virtual void nextGame() {}
};

// Asked by the contestant's answer as its chain begins, before anything is
// chosen: the chain waits inside `holdAnswer` for as long as the hold says,
// then acts as if the key had come at that instant.
class AnswerHold {
  public:
    virtual ~AnswerHold() = default;
    virtual void holdAnswer() = 0;
};

} // namespace game
