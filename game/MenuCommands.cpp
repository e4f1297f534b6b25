/*
 * Carries out the menu commands that move the game to another question by rewriting
 * `QuestionNumber`.
 */
#include "game/Bands.h"
#include "game/Game.h"
#include "game/Ranks.h"
#include "kit/Font.h"
#include "ui/TForm1.h"

namespace game {

void Game::NewGame1Click() {
    // Takes back the larger font that `Milestone15` sets.
    form_.rankText().setFontPixels(kit::pointsToPixels(kRankPoints));
    form_.NewGame1.setEnabled(false);
    for (kit::Timer* timer : {&form_.Timer6, &form_.Timer3, &form_.Timer5, &form_.Timer4})
        timer->setEnabled(false);
    form_.creditsHeading().setText(QString());
    form_.creditsBody().setText(QString());
    state.SlideNumber.setText(QStringLiteral("1"));
    // Must be set before the click on `Button3`, as `StartGame` takes both banner and level from
    // it.
    state.QuestionNumber.setText(QStringLiteral("1"));
    form_.prompt().setVisible(false);
    form_.lightBurst().setVisible(false);
    showRankBanner(false);
    increment(state.GameNumber);
    tell([](GameListener& listener) { listener.nextGame(); });
    form_.Button3.click();
}

void Game::FinalQuestion1Click() {
    // The question on screen stays; only the count changes.
    state.QuestionNumber.setText(QString::number(kFinalQuestion - 1));
}

} // namespace game
