// What the hall hears of a game, and when: a question once all four of its
// answers are shown, the contestant's answer when the game takes it, the verdict.
#include "hall/GameWatch.h"
#include "support/GamePlay.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// Empties the feed and returns its events in the order they were taken. The tests also call it for
// that effect alone, to drop what came before the step they look at.
std::vector<hall::GameEvent> taken(hall::GameFeed& feed) {
    std::vector<hall::GameEvent> events;
    hall::GameEvent event;
    while (feed.take(event))
        events.push_back(event);
    return events;
}

TEST(HallGameWatch, HearsAQuestionOnlyOnceAllFourAnswersAreShown) {
    GamePlay play;
    hall::GameFeed feed;
    hall::GameWatch watch(play.form, play.state, feed);
    // Looks into the feed at each repaint while the question is being presented, so an event sent
    // before the last of these repaints fails the test, with the repainted target named.
    play.run.onRepaint = [&](const Repaint& repaint) {
        hall::GameEvent early;
        EXPECT_FALSE(feed.take(early)) << "heard at the repaint of " << repaint.target.toStdString();
    };
    play.present(3);
    // The callback takes from the feed too, so it is removed before the event is collected.
    play.run.onRepaint = nullptr;
    const auto events = taken(feed);
    ASSERT_EQ(events.size(), 1u);
    const auto& shown = std::get<hall::QuestionShown>(events[0]);
    EXPECT_EQ(shown.number, 3);
    EXPECT_EQ(shown.question, play.form.questionText().text());
    for (std::size_t i = 0; i < shown.answers.size(); ++i)
        EXPECT_EQ(shown.answers[i], play.form.answers()[i].text.text());
}

TEST(HallGameWatch, HearsTheAnswerTakenAndTheVerdict) {
    const struct {
        const char* what;
        int question;
        bool right;
        bool gameOver;
    } cases[] = {
        {"right, the game goes on", 1, true, false},
        {"right on the last question: the game is over", 15, true, true},
        {"wrong: the game is over", 4, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GamePlay play;
        hall::GameFeed feed;
        hall::GameWatch watch(play.form, play.state, feed);
        play.present(c.question);
        taken(feed);
        // Read before the answer is given, so that the expected value does not depend on what
        // answering does to the game's state.
        const int right = play.state.CorrectAnswer.text().toInt();
        play.answer(c.right);
        const auto events = taken(feed);
        // At least two, since only the first two and their order matter here: the answer taken,
        // then the verdict.
        ASSERT_GE(events.size(), 2u);
        EXPECT_TRUE(std::holds_alternative<hall::AnswerTaken>(events[0]));
        const auto& verdict = std::get<hall::Verdict>(events[1]);
        EXPECT_EQ(verdict.rightAnswer, right);
        EXPECT_EQ(verdict.gameOver, c.gameOver);
    }
}

TEST(HallGameWatch, AKeyTheGameRefusesClosesNoVote) {
    // The bitmaps are copied to a folder of the test's own, where one can be renamed away without
    // touching the originals. Declared before the game, the folder also outlives it.
    QTemporaryDir folder;
    for (const char* name : {"11.bmp", "21.bmp", "31.bmp"})
        QFile::copy(QStringLiteral(SLOT_BITMAP_DIR "/") + name, folder.filePath(name));
    GamePlay play({.slotFolder = folder.path()});
    hall::GameFeed feed;
    hall::GameWatch watch(play.form, play.state, feed);
    play.present(1);
    taken(feed);
    QFile::rename(folder.filePath("21.bmp"), folder.filePath("21.bmp.away"));
    play.type(play.rightKey());
    // Shows that the game did not take the key while 21.bmp was away; without this, the empty feed
    // checked next would prove little.
    ASSERT_TRUE(play.waiting());
    EXPECT_TRUE(taken(feed).empty());
    QFile::rename(folder.filePath("21.bmp.away"), folder.filePath("21.bmp"));
    // The same key with the bitmap back: now the event arrives, so the silence before came from
    // the refusal and not from a watch that hears nothing.
    play.type(play.rightKey());
    const auto events = taken(feed);
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(std::holds_alternative<hall::AnswerTaken>(events[0]));
}

} // namespace
