// What runs on timers after a game: the background cycling of a won game, the
// blinking prompt and the credits roll.
#pragma once

#include "kit/Random.h"

#include <QString>

namespace game {
struct GameState;
}
namespace ui {
class TForm1;
}

namespace effects {

// The prompt once the last game of a run has ended.
inline const QString kExitPrompt = QStringLiteral("Для выхода нажмите <Alt+F4>");

class ScreenEffects {
  public:
    // `makerAddress` is the maker's web page, shown on a credits slide.
    ScreenEffects(ui::TForm1& form, game::GameState& state, QString makerAddress);

    // One step of the background cycle: blue, pink, red, green, blue...
    void Timer4Timer();
    // One credits slide; the roll also offers the next game, or asks the player
    // to close the window after the last one.
    void Timer5Timer();
    // The prompt shows at even counts and hides at odd ones.
    void Timer6Timer();

    // Decides, at every slide, whether slide 7 is the alternate one. A source of
    // its own, so that the question draws never depend on the roll.
    kit::Random slideDraw;

  private:
    ui::TForm1& form_;
    game::GameState& state_;
    QString makerAddress_;
};

} // namespace effects
