// A click on an answer's slot, letter or text chooses it as its key does, but
// only while a question waits.
#include "support/GamePlay.h"
#include "ui/TForm1.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using testing_support::GamePlay;

namespace {

TEST(Mouse, AClickOnASlotItsLetterOrItsTextChoosesThatAnswer) {
    // The points cover different parts of the answer areas, including places beside the letter and
    // the text. The chosen answer is kept as a digit, so B gives "2".
    const struct {
        const char* where;
        QPoint at;
        const char* chosen;
    } cases[] = {
        {"slot A, left of its letter", {20, 496}, "1"},
        {"letter B", {440, 492}, "2"},
        {"text C", {200, 532}, "3"},
        {"slot D, right of its text", {760, 536}, "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // A fresh game for each case, since a click that chooses an answer ends the waiting.
        GamePlay g;
        g.present(1);
        const qint64 clicked = g.now();
        g.clickAt(c.at);
        EXPECT_EQ(g.state.ChosenAnswer, c.chosen);
        // Presenting a question forces ten repaints, at indexes 0 to 9, so index 10 is the first
        // one after the click. Its time equals that of the click: the choice is shown without
        // delay.
        EXPECT_EQ(g.run.repaints.at(10), (testing_support::Repaint{clicked, "Form1"}));
    }
}

TEST(Mouse, AClickDoesNothingUnlessAQuestionWaits) {
    GamePlay g;
    const QPoint slotA(200, 492);
    g.clickAt(slotA); // before any game
    EXPECT_TRUE(g.run.repaints.empty());
    g.present(1);
    // During a judgement: unlike a key, the click is not kept for the next question.
    const QString chosen = QString::number(g.rightKey()[0].unicode() - 'a' + 1);
    // Has to be scheduled before the key is typed, because type() runs through the judgement and
    // comes back with question 2 waiting. The digit compared below comes from the key's letter:
    // 'c' - 'a' + 1 is 3.
    g.run.clock.at(g.now() + 100, [&] { g.form.form.mouseClicked(slotA); });
    g.type(g.rightKey());
    // A click kept for later would have answered question 2, so it would no longer be waiting.
    EXPECT_TRUE(g.waiting());
    EXPECT_EQ(g.form.Label2.text(), "2 ВОПРОС");
    EXPECT_EQ(g.state.ChosenAnswer, chosen);
    // On an empty part of the window, and after the game.
    g.clickAt({600, 200});
    EXPECT_TRUE(g.waiting());
    g.type(g.wrongKey());
    // Taken once the game is over, so that the comparison sees only what the last click does.
    const std::size_t repaints = g.run.repaints.size();
    g.clickAt(slotA);
    EXPECT_EQ(g.run.repaints.size(), repaints);
}

// The pointer the window shows after the mouse moves to `at`.
bool handShownAt(GamePlay& g, QPoint at) {
    QWidget& widget = g.form.form.widget();
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Delivered before the call returns, so the cursor can be read on the next line.
    QCoreApplication::sendEvent(&widget, &move);
    // A widget without a cursor of its own reports an inherited one, so the attribute is tested as
    // well as the shape.
    return widget.testAttribute(Qt::WA_SetCursor) && widget.cursor().shape() == Qt::PointingHandCursor;
}

TEST(Mouse, TheHandShowsOverAnAnswerOnlyWhileAQuestionWaits) {
    using Check = std::function<void()>;
    // Each phase runs the check once: directly if the state lasts, or on the virtual clock if it
    // is passing. A timed check is scheduled before the call that carries the clock past it.
    const struct {
        const char* phase;
        std::function<void(GamePlay&, const Check&)> reachAndCheck;
        bool hand;
    } phases[] = {
        {"before the first game", [](GamePlay&, const Check& check) { check(); }, false},
        {"presenting question 1",
         [](GamePlay& g, const Check& check) {
             // 1500 ms lies between the question at 1000 ms and answer A at 3000 ms.
             g.run.clock.at(g.now() + 1500, check);
             g.present(1);
         },
         false},
        {"waiting for an answer",
         [](GamePlay& g, const Check& check) {
             g.present(1);
             check();
         },
         true},
        {"judging",
         [](GamePlay& g, const Check& check) {
             g.present(1);
             g.run.clock.at(g.now() + 100, check);
             g.type(g.rightKey());
         },
         false},
        {"the rank screen after question 5",
         [](GamePlay& g, const Check& check) {
             g.present(5);
             g.run.clock.at(g.now() + 3000, check);
             g.type(g.rightKey());
         },
         false},
        {"game over",
         [](GamePlay& g, const Check& check) {
             g.finishGame(false);
             check();
         },
         false},
        {"game won",
         [](GamePlay& g, const Check& check) {
             g.finishGame(true);
             check();
         },
         false},
    };
    const QPoint onAnAnswer[] = {{200, 492}, {440, 492}, {200, 532}};
    for (const auto& p : phases) {
        SCOPED_TRACE(p.phase);
        GamePlay g;
        int checks = 0;
        // Captures by reference, which works because the check runs before reachAndCheck returns.
        // The point at 600,200 lies on no answer, so no hand is expected there in any phase.
        p.reachAndCheck(g, [&] {
            ++checks;
            for (const QPoint at : onAnAnswer)
                EXPECT_EQ(handShownAt(g, at), p.hand) << "at " << at.x() << "," << at.y();
            EXPECT_FALSE(handShownAt(g, {600, 200}));
        });
        // A scheduled check that never ran would otherwise let the phase pass untested.
        EXPECT_EQ(checks, 1);
    }
}

} // namespace
