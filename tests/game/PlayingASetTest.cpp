// A run played on a question set of the player's own rather than the built-in bank.
#include "game/QuestionSet.h"
#include "support/GamePlay.h"

#include <gtest/gtest.h>

using testing_support::GamePlay;

namespace {

// Level 1 holds two questions and every other level one, keyed A, B, C, D in turn.
game::QuestionSet smallSet() {
    game::QuestionSet set;
    for (int level = 1; level <= questions::LevelCount; ++level)
        for (int n = 1; n <= (level == 1 ? 2 : 1); ++n) {
            const QString tag = QStringLiteral("%1.%2").arg(level).arg(n);
            set.level(level).push_back({QStringLiteral("Вопрос ") + tag,
                                        {"A " + tag, "B " + tag, "C " + tag, "D " + tag},
                                        (level + n) % 4 + 1});
        }
    return set;
}

TEST(PlayingASet, SevenGamesAskEachLevelsQuestionsAndThenRepeatTheOneAskedLongestAgo) {
    const game::QuestionSet set = smallSet();
    GamePlay g({.questions = &set});
    g.present(1);
    std::vector<QStringList> games;
    for (int game = 1; game <= 7; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        games.push_back(g.winGame());
        g.wait(4444); // the first credits slide enables Ctrl+N
        g.press(Qt::Key_N, Qt::ControlModifier);
    }

    // Level 1: each of its two questions once, then always the one asked longest ago.
    const QString first = games[0][0];
    const QString second = games[1][0];
    EXPECT_NE(first, second);
    for (std::size_t game = 0; game < games.size(); ++game)
        EXPECT_EQ(games[game][0], game % 2 == 0 ? first : second) << "game " << game + 1;
    // Every other level has its one question, asked again in every game.
    for (const QStringList& asked : games)
        for (int level = 2; level <= questions::LevelCount; ++level)
            EXPECT_EQ(asked[level - 1], set.level(level)[0].question) << "level " << level;
}

TEST(PlayingASet, TheSetsTextsAndKeyAreWhatTheWindowShowsAndJudges) {
    const game::QuestionSet set = smallSet();
    GamePlay g({.questions = &set});
    g.present(7);
    const game::Question& question = set.level(7)[0];
    EXPECT_EQ(g.form.Label3.text(), question.question);
    const auto answers = g.form.answers();
    for (std::size_t answer = 0; answer < 4; ++answer)
        EXPECT_EQ(answers[answer].text.text(), question.answers[answer]);
    EXPECT_EQ(g.state.CorrectAnswer.text(), QString::number(question.key));
    EXPECT_EQ(g.state.pool.PoolSize[7], 1);
}

} // namespace
