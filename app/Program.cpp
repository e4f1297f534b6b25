/*
 * Wires the two windows into the start sequence: Timer2 opens the rules window, its BitBtn1 closes
 * it and starts Timer3, and Timer3 clicks Button3 on the main window. BitBtn2 closes the main
 * window instead.
 */
#include "app/Program.h"

#include "kit/ShellOpen.h"

namespace app {

Program::Program(const QString& makerAddress, const game::QuestionSet& questions)
    : game(Form1, questions), effects(Form1, game.state, makerAddress), Form2(makerAddress),
      makerAddress_(makerAddress) {
    // Runs once all the members are built, but before the handlers below are connected.
    FormCreate();
    Form1.Timer2.setOnTick([this] { Timer2Timer(); });
    Form1.Timer3.setOnTick([this] { Timer3Timer(); });
    Form2.BitBtn1.setOnClick([this] { BitBtn1Click(); });
    Form2.BitBtn2.setOnClick([this] { BitBtn2Click(); });
    Form2.Label4.setOnClick([this] { Label4Click(); });
}

void Program::FormCreate() {
    Form1.form.setDoubleBuffered(true);
    Form1.loaderButtons[0].click();
}

void Program::Timer2Timer() {
    // Stopped before the window opens, so a further tick cannot show it again.
    Form1.Timer2.setEnabled(false);
    Form2.form.showModal(Form1.form);
}

void Program::Timer3Timer() {
    Form1.form.repaint();
    Form1.Timer3.setEnabled(false);
    Form1.Button3.click();
}

void Program::BitBtn1Click() {
    game.state.QuestionNumber.setText(QStringLiteral("1"));
    Form2.form.close();
    Form1.Timer3.setEnabled(true);
}

void Program::BitBtn2Click() {
    Form1.form.close();
}

// The address is the build's own setting; a desktop that cannot open it changes nothing.
void Program::Label4Click() {
    kit::shellOpen(makerAddress_);
}

} // namespace app
