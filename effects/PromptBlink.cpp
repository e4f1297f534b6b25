#include "effects/ScreenEffects.h"
#include "game/GameState.h"
#include "ui/TForm1.h"

namespace effects {

// Shows or hides the prompt by the parity of BlinkCount, then advances the count and repaints the
// label.
void ScreenEffects::Timer6Timer() {
    kit::Label& prompt = form_.prompt();
    prompt.setVisible(game::number(state_.BlinkCount) % 2 == 0);
    game::increment(state_.BlinkCount);
    form_.form.repaint(prompt);
}

} // namespace effects
