#include "effects/ScreenEffects.h"
#include "game/GameState.h"
#include "ui/TForm1.h"

namespace effects {

void ScreenEffects::Timer6Timer() {
    form_.Label19.setVisible(game::number(state_.BlinkCount) % 2 == 0);
    game::increment(state_.BlinkCount);
    form_.form.repaint(form_.Label19);
}

} // namespace effects
