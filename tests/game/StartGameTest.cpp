// Presenting a question: the timeline of forced repaints, the font sizes, the draw.
#include "game/Draw.h"
#include "game/PresentationRules.h"
#include "support/GamePlay.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::GamePlay;
using testing_support::Repaint;

namespace {

// A failed ASSERT leaves only this function, not the test that called it. The file is closed when
// it goes out of scope, so the bytes are on disk before the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the player sees of the question area: visible labels' texts in stacking order.
QString visibleTexts(const ui::TForm1& form) {
    // Controls that are not labels fail the cast and are skipped, as are hidden labels. Since the
    // order is that of stacking, a label's place in the text does not tell when it appeared.
    QStringList texts;
    for (const auto& control : form.form.controls())
        if (const auto* label = dynamic_cast<const kit::Label*>(control.get()); label && label->visible())
            texts << label->text();
    return texts.join(QLatin1Char('|'));
}

// The number of the question, which is also its level, and the milliseconds between one answer and
// the next.
struct TimelineCase {
    int question;
    int reveal;
};

class StartGameTimeline : public testing::TestWithParam<TimelineCase> {};

TEST_P(StartGameTimeline, RevealsBannerQuestionAndAnswersAtTheirInstants) {
    const auto [question, reveal] = GetParam();
    GamePlay p;
    QStringList seen; // the visible texts at each forced repaint
    // Must be set before present(), which forces all the repaints recorded here.
    p.run.onRepaint = [&](const Repaint&) { seen << visibleTexts(p.form); };
    // Starting at 100 rather than 0 shows that the instants count from the start of the
    // presentation.
    p.wait(100);
    p.present(question);
    // The question follows the banner after 1000 ms and answer A comes 2000 ms later, at 3100. For
    // question 6, with steps of 1000, B, C and D follow at 4100, 5100 and 6100.
    const qint64 a = 100 + 1000 + 2000;
    // Each answer forces two repaints at one instant, first its letter and then its text. With the
    // banner and the question that makes ten.
    const std::vector<Repaint> expected = {
        {100, "Form1"},
        {1100, "Label3"},
        {a, "Label4"},
        {a, "Label8"},
        {a + reveal, "Label6"},
        {a + reveal, "Label9"},
        {a + 2 * reveal, "Label5"},
        {a + 2 * reveal, "Label10"},
        {a + 3 * reveal, "Label7"},
        {a + 3 * reveal, "Label11"},
    };
    EXPECT_EQ(p.run.repaints, expected);
    // present() returns at the instant of answer D, with no pause after it.
    EXPECT_EQ(p.run.clock.now(), a + 3 * reveal);

    const game::QuestionPool& pool = p.program.game.state.pool;
    const QString q = p.program.Form1.Label3.text();
    int slot = 1;
    // Finds the drawn slot by its text. The search has no bound: it relies on the shown question
    // being in the pool, and on no two questions having the same text.
    while (pool.QuestionText[slot] != q)
        ++slot;
    const QString banner = QString::number(question) + QStringLiteral(" ВОПРОС");
    const auto answer = [&](int n) { return pool.answer(slot, n); };
    // Each stage of an answer stands twice because its letter and its text are both visible by the
    // first of its two repaints. In stacking order "C:" comes before "B:" and the question comes
    // last, although it was shown before the answers.
    EXPECT_EQ(seen, QStringList({
                        banner,
                        banner + "|" + q,
                        banner + "|A:|" + answer(1) + "|" + q,
                        banner + "|A:|" + answer(1) + "|" + q,
                        banner + "|A:|B:|" + answer(1) + "|" + answer(2) + "|" + q,
                        banner + "|A:|B:|" + answer(1) + "|" + answer(2) + "|" + q,
                        banner + "|A:|C:|B:|" + answer(1) + "|" + answer(2) + "|" + answer(3) + "|" + q,
                        banner + "|A:|C:|B:|" + answer(1) + "|" + answer(2) + "|" + answer(3) + "|" + q,
                        banner + "|A:|C:|B:|D:|" + answer(1) + "|" + answer(2) + "|" + answer(3) + "|" +
                            answer(4) + "|" + q,
                        banner + "|A:|C:|B:|D:|" + answer(1) + "|" + answer(2) + "|" + answer(3) + "|" +
                            answer(4) + "|" + q,
                    }));
    EXPECT_EQ(p.program.game.state.CorrectAnswer.text(), QString::number(pool.AnswerKey[slot]));
    // The lock starts as "FINAL ANSWER" and is emptied by the presentation.
    EXPECT_EQ(p.program.game.state.AnswerLock.text(), "");
    EXPECT_EQ(p.program.game.state.AskedFlags[slot][question], 1);
    for (const ui::AnswerControls& controls : p.program.Form1.answers()) {
        EXPECT_TRUE(controls.slot.pictureSource().endsWith("/11.bmp"));
        EXPECT_EQ(controls.letter.colour(), ui::kOrange);
        EXPECT_EQ(controls.text.colour(), QColor(Qt::white));
    }
}

// The first and last question of each band: 500 ms up to question 5, 1000 ms up to 10 and 1500 ms
// up to 15. The lambda names the cases by question, such as Question6.
INSTANTIATE_TEST_SUITE_P(Bands, StartGameTimeline,
                         testing::Values(TimelineCase{1, 500}, TimelineCase{5, 500}, TimelineCase{6, 1000},
                                         TimelineCase{10, 1000}, TimelineCase{11, 1500},
                                         TimelineCase{15, 1500}),
                         [](const auto& info) { return "Question" + std::to_string(info.param.question); });

TEST(StartGame, CorrectAnswerIsSetOnlyAfterAnswerD) {
    GamePlay p;
    // No answer key is "x": a value set before the last repaint shows.
    p.program.game.state.CorrectAnswer.setText(QStringLiteral("x"));
    QStringList atRepaints;
    p.run.onRepaint = [&](const Repaint&) { atRepaints << p.program.game.state.CorrectAnswer.text(); };
    p.present(1);
    // All ten repaints, including both of answer D, must still see the marker.
    EXPECT_EQ(atRepaints, QStringList(10, QStringLiteral("x")));
    EXPECT_NE(p.program.game.state.CorrectAnswer.text(), QStringLiteral("x"));
}

TEST(StartGame, AKeyTypedDuringThePresentationIsHandledAfterAnswerD) {
    GamePlay p;
    qint64 handledAt = -1;
    // Takes the place of the game's own key handler, so the key is only timed and not judged.
    p.program.Form1.form.setKeyHandler([&](QChar) { handledAt = p.run.clock.now(); });
    p.run.typeAt(1200, p.program.Form1.form, QStringLiteral("b"));
    p.present(1);
    p.run.clock.runTo(10000);
    // The key is typed at 1200 ms but waits for the end of the presentation: 1000 + 2000 + 3 * 500
    // = 4500.
    EXPECT_EQ(handledAt, 4500);
}

// Each limit is tried at the last length that keeps 16 pixels and at the first that does not.
// Answer B has room for 65 characters, the other answers for 55 and the question for 125.
TEST(PresentationRules, FontSizeBoundaries) {
    const struct {
        int answer; // 0 for the question
        int length;
        int pixels;
    } cases[] = {
        {0, 125, 16}, {0, 126, 13}, {0, 169, 13}, {1, 55, 16}, {1, 56, 13}, {2, 55, 16},
        {2, 65, 16},  {2, 66, 13},  {3, 55, 16},  {3, 56, 13}, {4, 55, 16}, {4, 56, 13},
    };
    for (const auto& c : cases) {
        const QString text(c.length, QLatin1Char('x'));
        const int pixels = c.answer ? ui::answerFontPixels(c.answer, text) : ui::questionFontPixels(text);
        EXPECT_EQ(pixels, c.pixels) << "answer " << c.answer << " length " << c.length;
    }
}

TEST(StartGame, SetsTheFontSizesAnewForEveryQuestion) {
    GamePlay p;
    game::GameState& state = p.program.game.state;
    // Level 3 has seven questions, so with slots 1 to 6 marked the draw can only take slot 7. The
    // flags must be set before present() draws.
    for (int slot = 1; slot <= 6; ++slot) // leave only the 158-character question of level 3
        state.AskedFlags[slot][3] = 1;
    p.present(3);
    EXPECT_EQ(p.program.Form1.Label3.text().size(), 158);
    EXPECT_EQ(p.program.Form1.Label3.font().pixelSize, 13);

    p.run.clock.runTo(10000);
    p.present(1);
    // Level 1 has no question above 125 characters, so whichever is drawn must bring the size back
    // from 13 to 16.
    EXPECT_EQ(p.program.Form1.Label3.font().pixelSize, 16);
}

TEST(StartGame, AMissingNormalSlotFileIsReportedOnceAndThePresentationKeepsItsPace) {
    QTemporaryDir empty;
    GamePlay g({.slotFolder = empty.path()});
    g.present(1);
    g.run.clock.runTo(10000);
    // All four answer slots use this picture, yet the player gets a single message.
    EXPECT_EQ(g.run.report.texts,
              QStringList({"Cannot open file \"" + empty.path() + "/11.bmp\". No such file or directory."}));
    ASSERT_EQ(g.run.repaints.size(), 10u);
    EXPECT_EQ(g.run.repaints.front(), (Repaint{0, "Form1"}));
    // The same last instant as with the file present: 1000 + 2000 + 3 * 500.
    EXPECT_EQ(g.run.repaints.back(), (Repaint{4500, "Label11"}));
    EXPECT_FALSE(g.form.Label3.text().isEmpty());
    EXPECT_EQ(g.state.AnswerLock.text(), "");
    EXPECT_NE(g.state.CorrectAnswer.text(), "");
}

TEST(StartGame, EveryBadNormalSlotFileGetsItsOwnMessageAndTheProgramGoesOn) {
    // A message that begins with a dot is the end of the "Cannot open file" text, for a path that
    // cannot be opened as a file. The others are whole texts, for files that open but do not hold
    // a usable bitmap.
    const struct {
        const char* name;
        std::function<void(const QString& path)> make;
        QString message; // after the path's quotes, or the whole text
    } cases[] = {
        {"folder", [](const QString& path) { QDir().mkdir(path); }, ". Is a directory."},
        {"empty", [](const QString& path) { writeFile(path, {}); }, "Stream read error."},
        {"not a bitmap", [](const QString& path) { writeFile(path, "GIF89a not a bitmap"); },
         "Bitmap image is not valid."},
        {"truncated",
         [](const QString& path) {
             // Keeps the headers and cuts the file off after 600 bytes, so reading fails for want
             // of data.
             writeFile(path, readFile(QStringLiteral(SLOT_BITMAP_DIR "/11.bmp")).left(600));
         },
         "Stream read error."},
        {"impossible size",
         [](const QString& path) {
             QByteArray bytes = readFile(QStringLiteral(SLOT_BITMAP_DIR "/11.bmp"));
             // The width is four bytes at offset 18, lowest byte first. The length is given
             // explicitly so that exactly four bytes are put in.
             bytes.replace(18, 4, QByteArray("\xff\xff\xff\x7f", 4)); // width 2^31 - 1
             writeFile(path, bytes);
         },
         "Bitmap image is not valid."},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("11.bmp"));
        c.make(path);
        GamePlay g({.slotFolder = folder.path()});
        // Two clicks, because each attempt must report the error again. They are posted to the
        // application's loop, so the click runs from there and not inside the clock's callback.
        for (qint64 at : {0, 100})
            g.run.clock.at(at, [&] { g.run.app.loop().post([&] { g.form.Button3.click(); }); });
        g.run.clock.runTo(10000);
        const QString expected =
            c.message.startsWith('.') ? "Cannot open file \"" + path + "\"" + c.message : c.message;
        EXPECT_EQ(g.run.report.texts, QStringList({expected, expected})) << c.name;
        // Neither message may end the program.
        EXPECT_FALSE(g.run.app.terminated());
    }
}

TEST(Draw, NeverAsksAQuestionTwiceAndEndsAtOnceWhenTheLevelIsUsedUp) {
    GamePlay g;
    game::GameState& state = g.state;
    // The draw works on a loaded level, so level 3 has to be in the pool first.
    state.pool.LoadLevel(3);
    std::vector<int> order;
    for (int i = 0; i < 7; ++i)
        order.push_back(game::drawQuestion(state, 3, g.run.app.random()));
    // Sorted in a copy, because the original order is needed for the second round.
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, std::vector<int>({1, 2, 3, 4, 5, 6, 7}));
    // Used up: the questions come again in the order they were first asked.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(game::drawQuestion(state, 3, g.run.app.random()), order[std::size_t(i)]);
}

TEST(Draw, IsUniformOverTheQuestionsNotYetAsked) {
    GamePlay g;
    game::GameState& state = g.state;
    // Slot 2 of level 1 counts as asked, which leaves 13 of the 14 questions. Level 1 is already
    // in the pool when a GamePlay starts.
    state.AskedFlags[2][1] = 1;
    std::array<int, 15> counts{};
    constexpr int kDraws = 13000;
    for (int i = 0; i < kDraws; ++i) {
        const int slot = game::drawQuestion(state, 1, g.run.app.random());
        ++counts[std::size_t(slot)];
        // The draw marks its question as asked. Taking the mark off again gives each draw the same
        // 13 candidates; otherwise they would run out after 13 draws.
        state.AskedFlags[slot][1] = 0;
    }
    EXPECT_EQ(counts[2], 0);
    // Each slot should come up about 13000 / 13 = 1000 times. The standard deviation is about 30,
    // so a margin of 150 leaves chance nearly five of them.
    for (int slot : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
        EXPECT_NEAR(counts[std::size_t(slot)], kDraws / 13, 150) << "slot " << slot;
}

} // namespace
