// The game operations of the main window. Each is the click of a hidden
// button, of a menu command, or the window's key handler.
#pragma once

#include "game/GameListener.h"
#include "game/GameState.h"

#include <QChar>
#include <vector>

namespace ui {
class TForm1;
}

namespace game {

class Game {
  public:
    // `questions` is the run's question set; it outlives the game.
    Game(ui::TForm1& form, const QuestionSet& questions);

    GameState state;

    // Who hears what the game shows; each stays until removed.
    void addListener(GameListener& listener);
    void removeListener(GameListener& listener);
    // What the contestant's answer asks before it acts; none by default.
    void setAnswerHold(AnswerHold* hold) { answerHold_ = hold; }

    // Presents question `QuestionNumber`: banner, question, the four answers in
    // turn, then sets `CorrectAnswer`.
    void StartGame();

    // A typed character: an answer key chooses its answer while a question
    // waits, and the game judges it after a suspense pause.
    void FormKeyPress(QChar typed);
    // Judges `ChosenAnswer`: a right one blinks and leads on, a wrong one runs `Wrong`.
    void FinalAnswer();
    // Flashes the right answer three times, then shows the lost game's screen.
    void Wrong();

    // The rank banner after questions 5 and 10, for `kMilestonePause`.
    void Milestone5();
    void Milestone10();
    // The screen of a won game.
    void Milestone15();
    // The screen of a lost game, with the rank earned.
    void GoodBye();

    // Ctrl+N: clears the final screen and presents question 1 of the next game.
    void NewGame1Click();
    // Ctrl+Alt+F: the game goes on as if at the question before the final one,
    // so the next right answer leads to the final question.
    void FinalQuestion1Click();

  private:
    void showMilestone(const QString& rank);
    void showQuestionDisplay(bool visible);
    void showRankBanner(bool visible);

    // Tells every listener, in the order they were added.
    template <typename Tell> void tell(Tell told) {
        for (GameListener* listener : listeners_)
            told(*listener);
    }

    ui::TForm1& form_;
    std::vector<GameListener*> listeners_;
    AnswerHold* answerHold_ = nullptr;
};

} // namespace game
