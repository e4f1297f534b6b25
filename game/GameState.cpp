/*
 * Binds the state's named fields to the window's hidden labels and does arithmetic on their texts.
 */
#include "game/GameState.h"

#include "kit/Label.h"
#include "ui/TForm1.h"

namespace game {

int number(const kit::Label& field) {
    // Text that is not a number, the empty one included, reads as 0.
    return field.text().toInt();
}

void increment(kit::Label& field) {
    field.setText(QString::number(number(field) + 1));
}

GameState::GameState(ui::TForm1& form, const QuestionSet& questions)
    : CorrectAnswer(form.Label12), QuestionNumber(form.Label13), AnswerLock(form.Label14),
      SlideNumber(form.Label18), BlinkCount(form.Label20), GameNumber(form.Label21), pool(questions) {}

} // namespace game
