#include "game/Game.h"

#include "ui/TForm1.h"

namespace game {

Game::Game(ui::TForm1& form) : state(form), form_(form) {
    form.Button3.setOnClick([this] { StartGame(); });
    for (int level = 1; level <= LevelCount; ++level)
        form.loaderButtons[std::size_t(level - 1)].setOnClick([this, level] { state.pool.LoadLevel(level); });
}

} // namespace game
