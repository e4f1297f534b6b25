/*
 * Judges the chosen answer and leads the game on. A mismatch clicks `Button2`, which runs `Wrong`;
 * a match blinks the slot, raises `QuestionNumber`, clicks a milestone's button where one is due
 * and then `Button3` for the next question. Both paths announce the verdict and tell the listeners
 * before the picture starts to change.
 */
#include "game/Bands.h"
#include "game/Game.h"
#include "game/JudgementRules.h"
#include "game/SlotLooks.h"
#include "game/Verdicts.h"
#include "kit/Application.h"
#include "ui/TForm1.h"

namespace game {

namespace {

// The controls of the answer numbered `answer` ("1" to "4").
ui::AnswerControls controlsOf(const ui::TForm1& form, const kit::Label& answer) {
    // Answer "1" is index 0. An empty field reads as 0 and wraps to a huge index, which `at`
    // refuses.
    return form.answers().at(std::size_t(number(answer) - 1));
}

// The question number's text once `question` has been answered right.
QString after(int question) {
    return QString::number(question + 1);
}

} // namespace

void Game::FinalAnswer() {
    const int question = number(state.QuestionNumber);
    // From 3 + 0 to 3 + 2 rounds. Drawn before the comparison, so a wrong answer uses up a random
    // number too.
    const int rounds = kFewestBlinkRounds +
                       kit::Application::current().random().below(kMostBlinkRounds - kFewestBlinkRounds + 1);
    if (state.ChosenAnswer != state.CorrectAnswer.text()) {
        form_.Button2.click();
        return;
    }
    form_.form.announce(kRightVerdict.toString());
    const int right = number(state.CorrectAnswer);
    tell([&](GameListener& listener) { listener.verdict(right, question == kFinalQuestion); });
    kit::Image& slot = controlsOf(form_, state.CorrectAnswer).slot;
    for (int round = 0; round < rounds; ++round) {
        for (const auto look : {assets::SlotLook::SlotChosen, assets::SlotLook::SlotCorrect}) {
            loadLookOrBuiltIn(slot, look);
            form_.form.repaint(slot);
            kit::pause(BlinkHalfPeriod(question));
        }
    }
    // From here the field names the next question, while `question` keeps the answered one. After
    // question 5 it reads "6", which is what `after(kFirstBandEnd)` gives.
    increment(state.QuestionNumber);
    kit::pause(kAfterRightPause);
    const QString next = state.QuestionNumber.text();
    if (next == after(kFirstBandEnd))
        form_.Button4.click();
    else if (next == after(kSecondBandEnd))
        form_.Button5.click();
    else if (next == after(kFinalQuestion))
        form_.Button7.click();
    // A won game stops here: `StartGame` would look for a loader button beyond the last level.
    if (next == after(kFinalQuestion))
        return;
    form_.Button3.click();
}

void Game::Wrong() {
    const ui::AnswerControls right = controlsOf(form_, state.CorrectAnswer);
    form_.form.announce(kWrongVerdict.toString(), {&right.text});
    tell([&](GameListener& listener) { listener.verdict(number(state.CorrectAnswer), true); });
    const auto show = [&](assets::SlotLook look, QColor letter, QColor text) {
        loadLookOrBuiltIn(right.slot, look);
        right.letter.setColour(letter);
        right.text.setColour(text);
        form_.form.repaint(right.slot);
        form_.form.repaint(right.letter);
        form_.form.repaint(right.text);
        kit::pause(kWrongFlashHalf);
    };
    // Each flash ends on the correct look, so the right answer stays marked once the loop is over.
    for (int flash = 0; flash < kWrongFlashes; ++flash) {
        show(assets::SlotLook::SlotNormal, ui::kOrange, Qt::white);
        show(assets::SlotLook::SlotCorrect, Qt::white, Qt::black);
    }
    kit::pause(kBeforeGoodByePause);
    form_.Button8.click();
}

} // namespace game
