// The state fields: where they start, how they count, how they compare.
#include "kit/Label.h"
#include "support/GamePlay.h"
#include "support/VirtualRun.h"

#include <gtest/gtest.h>

using testing_support::GamePlay;
using testing_support::VirtualRun;

namespace {

TEST(GameState, StartsWithTheWindowDescriptionsValues) {
    GamePlay g;
    const game::GameState& state = g.state;
    // The counters are held as label texts, so they are compared as strings.
    EXPECT_EQ(state.QuestionNumber.text(), "1");
    EXPECT_EQ(state.CorrectAnswer.text(), "");
    EXPECT_EQ(state.AnswerLock.text(), "FINAL ANSWER");
    EXPECT_EQ(state.SlideNumber.text(), "1");
    EXPECT_EQ(state.BlinkCount.text(), "0");
    EXPECT_EQ(state.GameNumber.text(), "1");
    EXPECT_TRUE(state.ChosenAnswer.isEmpty());
    for (const auto& row : state.AskedFlags)
        for (int flag : row)
            EXPECT_EQ(flag, 0);
    // Creating the main window loads level 1 and nothing else.
    EXPECT_EQ(state.pool.PoolSize[1], 14);
    for (int level = 2; level <= 15; ++level)
        EXPECT_EQ(state.pool.PoolSize[level], 0);
    // Level 1 has 14 questions, so slot 14 is the last one filled and slot 15 is still empty.
    EXPECT_FALSE(state.pool.QuestionText[14].isEmpty());
    EXPECT_TRUE(state.pool.QuestionText[15].isEmpty());
}

TEST(GameState, IncrementParsesAddsOneAndWritesDecimal) {
    VirtualRun run;
    kit::Label field(kit::LabelSettings{});
    // 9 to 10 and 99 to 100 gain a digit, which shows that the text is treated as a number.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "1"}, {"1", "2"}, {"9", "10"}, {"15", "16"}, {"99", "100"}};
    for (const auto& [before, after] : cases) {
        field.setText(QString::fromLatin1(before));
        game::increment(field);
        EXPECT_EQ(field.text(), after);
    }
}

TEST(GameState, LoadingALevelLeavesAskedFlagsAlone) {
    GamePlay g;
    app::Program& program = g.program;
    // The slot comes first and the level second: this marks slot 3 of level 2. With all flags at
    // 0, a load that cleared them would go unnoticed.
    program.game.state.AskedFlags[3][2] = 1;
    // A copy taken before the loads, so a change to any flag shows in the comparison.
    const auto flags = program.game.state.AskedFlags;
    for (const kit::Button& loader : program.Form1.loaderButtons)
        loader.click();
    EXPECT_EQ(program.game.state.AskedFlags, flags);
    // Proves that the clicks really loaded all fifteen levels; otherwise unchanged flags would
    // mean nothing.
    for (int level = 1; level <= 15; ++level)
        EXPECT_GT(program.game.state.pool.PoolSize[level], 0);
}

} // namespace
