/*
 * Presents one question in a single call, with `kit::pause` between the steps. It resets the
 * answer controls, shows the banner, has the level loaded, draws a slot and then reveals the
 * question and its answers. The question's number doubles as its level. Texts come from the shared
 * pool, so the loader's click has to precede the draw and each read of a slot.
 */
#include "game/Draw.h"
#include "game/Game.h"
#include "game/PresentationRules.h"
#include "game/SlotLooks.h"
#include "kit/Application.h"
#include "questions/SetShape.h"
#include "ui/TForm1.h"

namespace game {

void Game::StartGame() {
    const auto answers = form_.answers();
    state.AnswerLock.setText(QString());

    form_.questionFrame().setVisible(true);
    for (const ui::AnswerControls& answer : answers)
        answer.slot.setVisible(true);
    // Clears the chosen or correct look that the previous question left on a slot.
    for (const ui::AnswerControls& answer : answers)
        loadLookOrBuiltIn(answer.slot, assets::SlotLook::SlotNormal);

    form_.questionText().setVisible(false);
    for (const ui::AnswerControls& answer : answers) {
        answer.letter.setVisible(false);
        answer.text.setVisible(false);
    }

    form_.bannerText().setText(state.QuestionNumber.text() + QStringLiteral(" ВОПРОС"));
    form_.bannerFrame().setVisible(true);
    form_.bannerText().setVisible(true);
    form_.form.repaint();
    tell([&](GameListener& listener) { listener.questionBegins(number(state.QuestionNumber)); });
    kit::pause(kBannerPause);

    const int level = number(state.QuestionNumber);
    // The click runs `LoadLevel(level)`; question 1 uses the button at index 0.
    form_.loaderButtons[std::size_t(level - 1)].click();
    const int slot = drawQuestion(state, level, kit::Application::current().random());
    const QuestionPool& pool = state.pool;

    kit::Label& question = form_.questionText();
    // Font sizes are worked out from the coming texts and set while the labels are still hidden,
    // so no text is seen changing size.
    question.setFontPixels(ui::questionFontPixels(pool.QuestionText[slot]));
    for (int answer = 1; answer <= questions::AnswerCount; ++answer)
        answers[std::size_t(answer - 1)].text.setFontPixels(
            ui::answerFontPixels(answer, pool.answer(slot, answer)));

    question.setText(pool.QuestionText[slot]);
    question.setVisible(true);
    form_.form.repaint(question);
    form_.form.announce({&form_.bannerText(), &question});
    kit::pause(kQuestionPause);

    for (int answer = 1; answer <= questions::AnswerCount; ++answer) {
        const ui::AnswerControls& controls = answers[std::size_t(answer - 1)];
        // `Wrong` leaves the right answer's letter white and its text black, so the colours are
        // set afresh for each question.
        controls.letter.setColour(ui::kOrange);
        controls.text.setColour(Qt::white);
        controls.text.setText(pool.answer(slot, answer));
        controls.letter.setVisible(true);
        controls.text.setVisible(true);
        form_.form.repaint(controls.letter);
        form_.form.repaint(controls.text);
        // Four answers have three pauses between them: at question 7 that makes 3 * 1000 ms.
        if (answer < questions::AnswerCount)
            kit::pause(RevealPause(level));
    }
    form_.form.announce({&answers[0].text, &answers[1].text, &answers[2].text, &answers[3].text});
    std::array<QString, questions::AnswerCount> shown;
    for (std::size_t answer = 0; answer < shown.size(); ++answer)
        shown[answer] = answers[answer].text.text();
    tell([&](GameListener& listener) { listener.questionShown(level, question.text(), shown); });

    state.CorrectAnswer.setText(QString::number(pool.AnswerKey[slot]));
}

} // namespace game
