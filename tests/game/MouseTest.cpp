// A click on an answer's slot, letter or text chooses it as its key does, but
// only while a question waits.
#include "support/GamePlay.h"

#include <gtest/gtest.h>

using testing_support::GamePlay;

namespace {

TEST(Mouse, AClickOnASlotItsLetterOrItsTextChoosesThatAnswer) {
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
        GamePlay g;
        g.present(1);
        const qint64 clicked = g.now();
        g.clickAt(c.at);
        EXPECT_EQ(g.state.ChosenAnswer, c.chosen);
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
    g.run.clock.at(g.now() + 100, [&] { g.form.form.mouseClicked(slotA); });
    g.type(g.rightKey());
    EXPECT_TRUE(g.waiting());
    EXPECT_EQ(g.form.Label2.text(), "2 ВОПРОС");
    EXPECT_EQ(g.state.ChosenAnswer, chosen);
    // On an empty part of the window, and after the game.
    g.clickAt({600, 200});
    EXPECT_TRUE(g.waiting());
    g.type(g.wrongKey());
    const std::size_t repaints = g.run.repaints.size();
    g.clickAt(slotA);
    EXPECT_EQ(g.run.repaints.size(), repaints);
}

} // namespace
