/*
 * Keeps one vote at a time: questionShown opens it, and every way of closing it goes through
 * end(), whether the timer, the phones, the contestant's answer, a verdict or the next question
 * brings it about. Each step updates the members first, then posts its event to the network if it
 * has one, and then calls room_.changed. The board has its own timer, started by gameOver and
 * stopped by nextGame.
 */
#include "hall/RoomVote.h"

#include "kit/Application.h"
#include "kit/Clock.h"
#include "ui/TForm1.h"

#include <algorithm>

namespace hall {

namespace {

qint64 now() {
    return kit::Application::current().clock().now();
}

} // namespace

// A vote time of 0 still gives the timer an interval of 1 ms, but questionShown does not enable it
// then.
RoomVote::RoomVote(int voteMs, Room room)
    : voteMs_(voteMs), room_(std::move(room)),
      voteTimer_(QStringLiteral("VoteTimer"), std::max(voteMs, 1), false),
      boardTimer_(QStringLiteral("BoardTimer"), ui::TForm1::kCreditsSlideTime, false) {
    voteTimer_.setOnTick([this] { end(); });
    boardTimer_.setOnTick([this] { showBoard(); });
}

void RoomVote::allVoted(int round) {
    // The round number drops a report about an earlier vote, and open_ one that comes after the
    // close.
    if (round == round_ && open_ && voteMs_ > 0)
        end();
}

void RoomVote::hideBoard() {
    if (!boardShown_)
        return;
    boardShown_ = false;
    room_.changed();
}

void RoomVote::describe(HallScreenContent& content, qint64 at) const {
    content.moment = moment_;
    // Rounded up, so the count reaches 0 only at the end: 2001 ms left gives 3, 2000 gives 2 and 1
    // gives 1.
    content.secondsLeft = open_ && voteMs_ > 0 ? int((std::max<qint64>(endsAt_ - at, 0) + 999) / 1000) : 0;
    content.contestantWaiting = contestantWaiting_;
    content.boardShown = boardShown_;
}

void RoomVote::questionBegins(int number) {
    boardShown_ = false;
    moment_ = VoteMoment::None;
    room_.post(QuestionBegins{number});
    room_.changed();
}

// With no phone in play there is nothing to wait for: the vote closes as it opens.
void RoomVote::questionShown(int number, const QString& question,
                             const std::array<QString, questions::AnswerCount>& answers) {
    // A vote still open here belongs to a question that got no verdict.
    if (open_)
        end();
    // Raised before the post, so that the event carries the number allVoted later compares with.
    ++round_;
    room_.post(QuestionShown{round_, number, question, answers, voteMs_, realtimeNs()});
    open_ = true;
    endsAt_ = now() + voteMs_;
    moment_ = VoteMoment::Open;
    if (room_.phonesInPlay() == 0) {
        end();
        return;
    }
    if (voteMs_ > 0)
        voteTimer_.setEnabled(true);
    room_.changed();
}

void RoomVote::answerTaken(int) {
    if (open_)
        end();
}

void RoomVote::verdict(int rightAnswer, bool gameOver) {
    // Closes the vote first, so VoteClosed precedes Verdict and Results is the moment that stays.
    if (open_)
        end();
    room_.post(Verdict{rightAnswer, gameOver});
    moment_ = VoteMoment::Results;
    room_.changed();
}

void RoomVote::gameOver() {
    boardTimer_.setEnabled(true);
}

void RoomVote::nextGame() {
    // Stops a board that is still due, which would otherwise come up over the new game.
    boardTimer_.setEnabled(false);
    hideBoard();
}

void RoomVote::holdAnswer() {
    if (!open_ || voteMs_ == 0)
        return;
    contestantWaiting_ = true;
    room_.changed();
    kit::pauseUntil(int(std::max<qint64>(endsAt_ - now(), 0)), [this] { return !open_; });
    contestantWaiting_ = false;
    // Still open means that nothing ended the vote during the pause, so it ends here. Otherwise
    // end() has already run, and only the cleared contestantWaiting_ is left to tell.
    if (open_)
        end();
    else
        room_.changed();
}

void RoomVote::end() {
    open_ = false;
    voteTimer_.setEnabled(false);
    moment_ = VoteMoment::Closed;
    room_.post(VoteClosed{});
    room_.changed();
}

void RoomVote::showBoard() {
    boardTimer_.setEnabled(false);
    boardShown_ = true;
    room_.post(BoardShown{});
    room_.changed();
}

} // namespace hall
