// The game operations of the main window, each the click of a hidden button.
#pragma once

#include "game/GameState.h"

namespace ui {
class TForm1;
}

namespace game {

class Game {
  public:
    explicit Game(ui::TForm1& form);

    GameState state;

    // Presents question `QuestionNumber`: banner, question, the four answers in
    // turn, then sets `CorrectAnswer`.
    void StartGame();

  private:
    ui::TForm1& form_;
};

} // namespace game
