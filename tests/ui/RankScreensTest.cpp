// How the milestone screen and the two final screens look.
#include "support/GamePlay.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

using testing_support::compareWithGolden;
using testing_support::GamePlay;

namespace {

TEST(RankScreens, MilestoneWonAndLostScreensLookAsTheyShould) {
    const struct {
        const char* golden;
        int question;
        bool right;
    } cases[] = {
        {"milestone-5", 5, true},
        {"won-screen", 15, true},
        {"lost-screen", 7, false},
    };
    for (const auto& c : cases) {
        GamePlay g;
        QImage firstRankScreen;
        // The hook must be in place before present and answer run, since the picture is taken in
        // the middle of play. Label15 being visible marks a rank screen, and the null check keeps
        // the first such repaint, so later ones cannot replace it. If Label15 never shows, the
        // image stays null and goes to the comparison that way.
        g.run.onRepaint = [&](const testing_support::Repaint&) {
            if (firstRankScreen.isNull() && g.form.Label15.visible())
                firstRankScreen = g.form.form.render();
        };
        g.present(c.question);
        g.answer(c.right);
        EXPECT_EQ(compareWithGolden(firstRankScreen, QString::fromLatin1(c.golden)), QString()) << c.golden;
    }
}

} // namespace
