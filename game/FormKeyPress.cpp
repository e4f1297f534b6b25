/*
 * Turns a typed character into the player's answer: shows the choice, locks further answers, tells
 * the listeners, and after a pause that depends on the question number clicks Button1.
 */
#include "assets/SlotPicture.h"
#include "game/AnswerKeys.h"
#include "game/Game.h"
#include "game/JudgementRules.h"
#include "kit/Application.h"
#include "ui/TForm1.h"

namespace game {

void Game::FormKeyPress(QChar typed) {
    const int answer = answerForCharacter(typed);
    if (answer == 0 || state.AnswerLock.text() == kAnswerLocked)
        return;
    if (answerHold_)
        answerHold_->holdAnswer();
    const ui::AnswerControls controls = form_.answers()[std::size_t(answer - 1)];
    // An unreadable chosen look refuses the key before anything changes, so
    // the player can try again.
    assets::LoadSlotPicture(controls.slot, assets::SlotLook::SlotChosen);
    controls.letter.setColour(Qt::white);
    controls.text.setColour(Qt::black);
    state.ChosenAnswer = QString::number(answer);
    // Locked before the repaint, the listeners and the pause, so a key handled during them returns
    // at the check above.
    state.AnswerLock.setText(kAnswerLocked);
    form_.form.repaint();
    form_.form.announce({&controls.text});
    tell([&](GameListener& listener) { listener.answerTaken(answer); });
    kit::pause(SuspensePause(number(state.QuestionNumber)));
    form_.Button1.click();
}

} // namespace game
