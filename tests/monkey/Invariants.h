// What must hold of the game after every handled event, whatever the player
// did: each state field holds a value it can take, the scene agrees with the
// state, and no question comes twice while its level has others left.
#pragma once

#include <QSet>
#include <QStringList>
#include <utility>

namespace app {
class Program;
}

namespace monkey {

class Invariants {
  public:
    explicit Invariants(const app::Program& program) : program_(program) {}

    // Checks everything; returns what is wrong, empty when all holds.
    QStringList check();

  private:
    QStringList checkFields() const;
    QStringList checkScene() const;
    QStringList checkQuestionOnScreen();

    const app::Program& program_;
    QSet<std::pair<int, QString>> asked_; // level and question text of every question shown
    QString lastQuestion_;
};

} // namespace monkey
