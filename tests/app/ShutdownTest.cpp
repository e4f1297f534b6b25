// Closing the main window at any moment: the run ends once the running chain
// has ended, with no message.
#include "support/GamePlay.h"

#include <gtest/gtest.h>

using testing_support::GamePlay;

namespace {

TEST(Shutdown, ACloseRequestAtAnyMomentEndsTheRunWhenTheChainEnds) {
    const struct {
        const char* moment;
        int question;
        bool right;
        bool onFinalScreen; // the close comes `closeAfter` after the final screen, else after the key
        qint64 closeAfter;
    } cases[] = {
        {"the suspense", 1, true, false, 100},
        {"the blinking of a right answer", 3, true, false, 950},
        {"the milestone screen", 5, true, false, 5000},
        {"the next presentation", 2, true, false, 4000},
        {"the flashing of a wrong answer", 2, false, false, 900},
        {"the credits roll of a lost game", 1, false, true, 6000},
        {"the background cycling of a won game", 15, true, true, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        GamePlay g;
        int paintedAfterTheEnd = 0;
        g.run.onRepaint = [&](const testing_support::Repaint&) {
            paintedAfterTheEnd += g.run.app.terminated();
        };
        g.present(c.question);
        if (!c.onFinalScreen)
            g.run.clock.at(g.now() + c.closeAfter, [&] { g.form.form.closeRequested(); });
        g.answer(c.right);
        if (c.onFinalScreen) {
            EXPECT_FALSE(g.run.app.terminated());
            g.run.clock.at(g.now() + c.closeAfter, [&] { g.form.form.closeRequested(); });
            g.wait(c.closeAfter);
        } else if (c.right) {
            EXPECT_TRUE(g.waiting()); // the next question was presented to its end first
        } else {
            EXPECT_TRUE(g.form.Label15.visible()); // the final screen came first
        }
        EXPECT_TRUE(g.run.app.terminated());
        EXPECT_EQ(paintedAfterTheEnd, 0);
        EXPECT_TRUE(g.run.report.texts.isEmpty());
        // Nothing runs after the close: no tick, no repaint.
        const std::size_t repaints = g.run.repaints.size();
        g.wait(60000);
        EXPECT_EQ(g.run.repaints.size(), repaints);
    }
}

} // namespace
