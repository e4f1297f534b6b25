// Hears what the game announces as it shows it and tells the hall through
// the feed: a question whose four answers are all shown, the contestant's
// answer taken, the verdict. The game does not know it is watched; a
// refused key announces nothing, so it closes no vote.
#pragma once

#include "hall/GameFeed.h"

#include <QString>
#include <initializer_list>

namespace game {
struct GameState;
}
namespace kit {
class Label;
}
namespace ui {
class TForm1;
}

namespace hall {

class GameWatch {
  public:
    // Listens to `form`'s announcements until destroyed.
    GameWatch(ui::TForm1& form, const game::GameState& state, GameFeed& feed);
    ~GameWatch();
    GameWatch(const GameWatch&) = delete;
    GameWatch& operator=(const GameWatch&) = delete;

  private:
    void announced(const QString& lead, std::initializer_list<const kit::Label*> labels);
    // 1..4 when `label` is an answer's text, else 0.
    int answerOf(const kit::Label& label) const;

    ui::TForm1& form_;
    const game::GameState& state_;
    GameFeed& feed_;
    QString question_;
};

} // namespace hall
