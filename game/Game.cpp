/*
 * Connects the main window to the game's operations. The constructor hangs handlers on the hidden
 * buttons, menu commands, answer controls and key input; the operations then start one another by
 * clicking those buttons, so a changed assignment here reroutes the chain of a game. The handlers
 * capture `this`, so the game must stay at its address for as long as the window may call them.
 */
#include "game/Game.h"

#include "ui/TForm1.h"

namespace game {

Game::Game(ui::TForm1& form, const QuestionSet& questions) : state(form, questions), form_(form) {
    form.Button3.setOnClick([this] { StartGame(); });
    form.Button1.setOnClick([this] { FinalAnswer(); });
    form.Button2.setOnClick([this] { Wrong(); });
    form.Button4.setOnClick([this] { Milestone5(); });
    form.Button5.setOnClick([this] { Milestone10(); });
    form.Button7.setOnClick([this] { Milestone15(); });
    form.Button8.setOnClick([this] { GoodBye(); });
    for (int level = 1; level <= LevelCount; ++level)
        form.loaderButtons[std::size_t(level - 1)].setOnClick([this, level] { state.pool.LoadLevel(level); });
    form.NewGame1.setOnClick([this] { NewGame1Click(); });
    form.FinalQuestion1.setOnClick([this] { FinalQuestion1Click(); });
    form.form.setKeyHandler([this](QChar typed) { FormKeyPress(typed); });
    // A click on an answer's slot, letter or text chooses it as its key does,
    // while the question waits for its answer.
    const auto takesAnswers = [this] { return state.AnswerLock.text() != kAnswerLocked; };
    const auto answers = form.answers();
    for (std::size_t answer = 0; answer < answers.size(); ++answer) {
        // Answer index 0 gives 'a' and index 3 gives 'd'; the handler keeps its own copy of the
        // key.
        const QChar key(char16_t(u'a' + answer));
        const ui::AnswerControls& controls = answers[answer];
        for (kit::Control* control :
             {static_cast<kit::Control*>(&controls.slot), static_cast<kit::Control*>(&controls.letter),
              static_cast<kit::Control*>(&controls.text)}) {
            control->setOnClick([this, key] { FormKeyPress(key); });
            control->setClickableWhile(takesAnswers);
        }
    }
}

void Game::addListener(GameListener& listener) {
    listeners_.push_back(&listener);
}

void Game::removeListener(GameListener& listener) {
    // Drops each entry for this listener, so one added twice is gone after one call. Not for use
    // inside a listener's callback: `tell` is walking this vector then.
    std::erase(listeners_, &listener);
}

void Game::showQuestionDisplay(bool visible) {
    for (kit::Control* control : form_.questionDisplay())
        control->setVisible(visible);
}

void Game::showRankBanner(bool visible) {
    for (kit::Control* control : form_.rankBanner())
        control->setVisible(visible);
}

} // namespace game
