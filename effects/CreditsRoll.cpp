/*
 * Moves the credits on by one slide for each Timer5 tick. SlideNumber holds the position: it picks
 * the text for the heading and body labels, and goes up by one at the end of the tick. Values 1 to
 * 7 show a slide, 8 blanks the area and 10 stops the timer.
 */
#include "effects/Credits.h"
#include "effects/ScreenEffects.h"
#include "game/GameState.h"
#include "questions/SetShape.h"
#include "ui/TForm1.h"

namespace effects {

namespace {

constexpr int kLastSlide = 7;
// The alternate slide 7 comes when a draw below 17 gives 15 or 16.
constexpr int kSlideDrawBound = 17;
constexpr int kAlternateFrom = 15;

const QString kLastGame = QString::number(questions::GamesInRun);
// The eighth tick blanks the slide area, the tenth stops the roll.
constexpr int kBlankingSlide = 8;
constexpr int kStoppingSlide = 10;

} // namespace

void ScreenEffects::Timer5Timer() {
    const bool lastGame = state_.GameNumber.text() == kLastGame;
    if (lastGame)
        form_.prompt().setText(kExitPrompt);
    form_.Timer6.setEnabled(true);
    if (!lastGame)
        form_.NewGame1.setEnabled(true);
    form_.creditsHeading().setVisible(true);
    form_.creditsBody().setVisible(true);

    const int slide = game::number(state_.SlideNumber);
    const auto show = [this](const Slide& shown) {
        form_.creditsHeading().setText(shown.heading);
        form_.creditsBody().setText(shown.body);
    };
    if (slide >= 1 && slide <= kLastSlide)
        show(creditsSlide(slide, makerAddress_));
    // The draw stands first in the condition, so every tick uses one up, not just that of slide 7.
    if (slideDraw.below(kSlideDrawBound) >= kAlternateFrom && slide == kLastSlide)
        show(alternateSlide7());
    // At 9 no case matches, so the blank stays up until 10.
    if (slide == kBlankingSlide)
        show({});
    if (slide == kStoppingSlide)
        form_.Timer5.setEnabled(false);
    if (slide == 1)
        form_.form.announce({&form_.creditsHeading(), &form_.creditsBody(), &form_.prompt()});
    game::increment(state_.SlideNumber);
}

} // namespace effects
