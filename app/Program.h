// The running program: the main window with its game, the rules window, and
// the start sequence that leads from the rules to the first question.
#pragma once

#include "effects/ScreenEffects.h"
#include "game/Game.h"
#include "ui/TForm1.h"
#include "ui/TForm2.h"

namespace app {

class Program {
  public:
    // Creates the main window (running FormCreate) and then the hidden rules window.
    // `questions` is the run's question set; it outlives the program.
    Program(const QString& makerAddress, const game::QuestionSet& questions);

    ui::TForm1 Form1;
    game::Game game;
    effects::ScreenEffects effects;
    ui::TForm2 Form2;

    void FormCreate();
    // Shows the rules window once, modally, over the main window.
    void Timer2Timer();
    // Starts the first game, `TForm1::kFirstGameDelay` after the rules window's Start.
    void Timer3Timer();
    void BitBtn1Click();
    void BitBtn2Click();
    void Label4Click();

  private:
    QString makerAddress_;
};

} // namespace app
