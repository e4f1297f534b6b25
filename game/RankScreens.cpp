/*
 * Shows the rank screens in place of the question. A milestone waits in `kit::pause` and takes its
 * banner away before it returns, so that `FinalAnswer` can go on to the next question. The won and
 * lost screens stay up instead, start `Timer5` and tell the listeners that the game is over;
 * `NewGame1Click` clears them.
 */
#include "game/Game.h"
#include "game/Ranks.h"
#include "kit/Application.h"
#include "kit/Font.h"
#include "ui/TForm1.h"

namespace game {

void Game::showMilestone(const QString& rank) {
    showRankBanner(true);
    form_.rankText().setText(rank);
    showQuestionDisplay(false);
    form_.form.repaint();
    form_.form.announce({&form_.rankText()});
    kit::pause(kMilestonePause);
    showRankBanner(false);
    form_.form.repaint();
}

void Game::Milestone5() {
    showMilestone(kRankAfter5);
}

void Game::Milestone10() {
    showMilestone(kRankAfter10);
}

void Game::Milestone15() {
    form_.rankText().setFontPixels(kit::pointsToPixels(kWonRankPoints));
    form_.lightBurst().setVisible(true);
    showRankBanner(true);
    form_.rankText().setText(kRankAfter15);
    form_.Timer4.setEnabled(true);
    // The cycle's first step comes 500 ms after this screen: the backgrounds,
    // decoded only now that a game is won, are made ready meanwhile.
    for (const kit::Image* background : form_.backgrounds())
        background->prepareAhead();
    showQuestionDisplay(false);
    form_.form.repaint();
    form_.form.announce({&form_.rankText()});
    form_.Timer5.setEnabled(true);
    tell([](GameListener& listener) { listener.gameOver(); });
}

void Game::GoodBye() {
    // Only a right answer raises the number, so it still names the question that was missed: a
    // game lost at 7 shows `kRankAfter5`.
    form_.rankText().setText(rankOfLostGame(number(state.QuestionNumber)));
    form_.lightBurst().setVisible(true);
    showRankBanner(true);
    showQuestionDisplay(false);
    form_.form.repaint();
    form_.form.announce({&form_.rankText()});
    form_.Timer5.setEnabled(true);
    tell([](GameListener& listener) { listener.gameOver(); });
}

} // namespace game
