#include "effects/ScreenEffects.h"

#include "kit/Application.h"
#include "ui/TForm1.h"

namespace effects {

// Ties the ticks of three form timers to this object's methods. The handlers capture this, so the
// object must outlive them and stay at its address.
ScreenEffects::ScreenEffects(ui::TForm1& form, game::GameState& state, QString makerAddress)
    : slideDraw(kit::Application::current().random().split()), form_(form), state_(state),
      makerAddress_(std::move(makerAddress)) {
    form.Timer4.setOnTick([this] { Timer4Timer(); });
    form.Timer5.setOnTick([this] { Timer5Timer(); });
    form.Timer6.setOnTick([this] { Timer6Timer(); });
}

} // namespace effects
