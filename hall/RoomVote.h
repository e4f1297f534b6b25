// The room's vote as the game's thread keeps it, on the game's clock. It opens
// when a question's answers are all shown and lasts the host's vote time,
// ending early when every phone in play has voted; until it ends it holds the
// contestant's answer. With no vote time set it lasts until the contestant's
// answer and holds nothing.
// It tells the network what the game shows and the big screen where the
// vote stands, and brings the board on 4444 ms after a game's final screen,
// with the credits' first slide.
#pragma once

#include "game/GameListener.h"
#include "hall/rules/GameEvents.h"
#include "hall/HallScreen.h"
#include "kit/Timer.h"

#include <QtGlobal>
#include <functional>

namespace hall {

class RoomVote final : public game::GameListener, public game::AnswerHold {
  public:
    // What the vote needs of the rest of the hall.
    struct Room {
        // Hands an event to the network's thread without waiting for it.
        std::function<void(GameEvent)> post;
        // How many phones would vote if a vote opened now.
        std::function<int()> phonesInPlay;
        // What the big screen shows of the vote changed.
        std::function<void()> changed;
    };

    // `voteMs`: how long the room votes; 0 for until the contestant's answer.
    RoomVote(int voteMs, Room room);
    RoomVote(const RoomVote&) = delete;
    RoomVote& operator=(const RoomVote&) = delete;

    // Every phone in play has voted in vote `round`: a timed vote ends now.
    void allVoted(int round);
    // Space or Enter on the board: the scene shows again.
    void hideBoard();
    // Fills in what the big screen shows of the vote at `now` (the game's clock).
    void describe(HallScreenContent& content, qint64 now) const;

    void questionBegins(int number) override;
    void questionShown(int number, const QString& question,
                       const std::array<QString, questions::AnswerCount>& answers) override;
    void answerTaken(int answer) override;
    void verdict(int rightAnswer, bool gameOver) override;
    void gameOver() override;
    void nextGame() override;
    void holdAnswer() override;

  private:
    void end();
    void showBoard();

    const int voteMs_;
    Room room_;
    kit::Timer voteTimer_;
    kit::Timer boardTimer_;
    int round_ = 0; // the run's votes, numbered as the network numbers them
    bool open_ = false;
    qint64 endsAt_ = 0; // a timed vote's end on the game's clock
    bool contestantWaiting_ = false;
    bool boardShown_ = false;
    VoteMoment moment_ = VoteMoment::None;
};

} // namespace hall
