// Whole games in virtual time: the choice, the judgement, the milestone and
// final screens, and keys typed ahead.
#include "game/AnswerKeys.h"
#include "kit/Random.h"
#include "support/GamePlay.h"

#include <gtest/gtest.h>
#include <set>

using testing_support::GamePlay;
using testing_support::Repaint;

namespace {

// What a whole-window repaint shows, in a word or two, then by name whatever
// shows there that does not belong to that screen ("+Image10") or is missing
// from it ("-Image11").
QString screenOf(const ui::TForm1& form) {
    // Label15 decides: while it shows, the rank is reported with its font size even if Label2 is
    // visible too. Without it Label2 gives the banner, and with neither the text starts as
    // "nothing". Strays are appended, so one control out of place fails the comparison by name.
    const bool rank = form.Label15.visible();
    QString screen = QStringLiteral("nothing");
    if (rank)
        screen = QStringLiteral("rank %1 %2px%3")
                     .arg(form.Label15.text())
                     .arg(form.Label15.font().pixelSize)
                     .arg(form.Image9.visible() ? " with strip" : "");
    else if (form.Label2.visible())
        screen = QStringLiteral("banner ") + form.Label2.text();
    // The controls of the rank banner must show together or not at all. The sign follows from
    // which is expected: on a rank screen a hidden one is missing ("-"), on any other a visible
    // one is stray ("+").
    for (const kit::Control* control : form.rankBanner())
        if (control->visible() != rank)
            screen += (rank ? QStringLiteral(" -") : QStringLiteral(" +")) + control->name();
    if (!rank && form.Image9.visible())
        screen += QStringLiteral(" +Image9");
    // A question shows only under its banner.
    if (!form.Label2.visible() || rank)
        for (const kit::Control* control : form.questionDisplay())
            if (control->visible())
                screen += QStringLiteral(" +") + control->name();
    return screen;
}

QString colourName(QColor colour) {
    if (colour == ui::kOrange)
        return QStringLiteral("orange");
    if (colour == QColor(Qt::white))
        return QStringLiteral("white");
    if (colour == QColor(Qt::black))
        return QStringLiteral("black");
    return colour.name();
}

QString fileOf(const kit::Image& slot) {
    return slot.pictureSource().section(QLatin1Char('/'), -1);
}

// Each answer A to D as "slot file, letter colour, text colour".
QStringList answerLooks(const ui::TForm1& form) {
    QStringList looks;
    for (const ui::AnswerControls& answer : form.answers())
        looks << QStringLiteral("%1 %2 %3")
                     .arg(fileOf(answer.slot), colourName(answer.letter.colour()),
                          colourName(answer.text.colour()));
    return looks;
}

// Records the screen at every whole-window repaint, and at every repaint of
// an answer's control what it shows: the slot its file, the letter and the
// text their colours.
struct Screens {
    QStringList seen;
    QStringList looks;
    // The handler holds `this` and a reference to the game, so a Screens object must stay where it
    // was made and outlive the repaints still to come. It also replaces a handler set before it,
    // so a test uses either this or its own.
    explicit Screens(GamePlay& g) {
        g.run.onRepaint = [this, &g](const Repaint& repaint) {
            if (repaint.target == QLatin1String("Form1"))
                seen << screenOf(g.form);
            for (const ui::AnswerControls& answer : g.form.answers()) {
                if (answer.slot.name() == repaint.target)
                    looks << fileOf(answer.slot);
                else if (answer.letter.name() == repaint.target)
                    looks << colourName(answer.letter.colour());
                else if (answer.text.name() == repaint.target)
                    looks << colourName(answer.text.colour());
            }
        };
    }
};

const ui::AnswerControls& answerControls(const QString& number,
                                         const std::array<ui::AnswerControls, 4>& answers) {
    // Answer numbers are text from "1" to "4", while the array starts at 0: "3" gives answers[2].
    // Other text would index outside the array. The result refers into the array passed in, so the
    // caller must keep that array in a variable while using it.
    return answers[std::size_t(number.toInt() - 1)];
}

TEST(AnswerKeys, LatinLettersDigitsAndTheRussianLettersOnTheSameKeys) {
    const std::pair<const char*, int> cases[] = {
        {"aA1фФ", 1},
        {"bB2иИ", 2},
        {"cC3сС", 3},
        {"dD4вВ", 4},
        // Nothing else answers: other letters and digits, Enter, Space, Escape.
        {"eE05fыЫxX\r\n \x1b", 0},
    };
    for (const auto& [characters, answer] : cases)
        for (const QChar c : QString::fromUtf8(characters))
            EXPECT_EQ(game::answerForCharacter(c), answer) << QString(c).toStdString();
}

TEST(WholeGame, WonThroughBothMilestonesAtTheirInstants) {
    GamePlay g;
    Screens screens(g);
    g.present(1);
    std::set<int> roundsSeen;
    for (int question = 1; question <= 15; ++question) {
        SCOPED_TRACE("question " + std::to_string(question));
        ASSERT_TRUE(g.waiting());
        ASSERT_EQ(g.form.Label2.text(), QString::number(question) + QStringLiteral(" ВОПРОС"));
        const auto answers = g.form.answers();
        const QString slot = answerControls(g.state.CorrectAnswer.text(), answers).slot.name();
        // The marks are taken before the key is typed, because g.type returns with the whole
        // judgement and the next question's presentation already recorded. What is checked below
        // is counted from them.
        const std::size_t first = g.run.repaints.size();
        const std::size_t firstScreen = screens.seen.size();
        const qsizetype firstLook = screens.looks.size();
        // The judgement's next draw from the program's random source gives the
        // rounds of blinking, 3 to 5; a copy of the source tells it in advance.
        kit::Random judgement = g.run.app.random();
        // below(3) gives 0, 1 or 2. The draw has to be taken from the copy before the key is
        // typed: afterwards the program's source has moved past it.
        const int rounds = 3 + judgement.below(3);
        const qint64 key = g.now();
        g.type(g.rightKey());

        const std::vector<Repaint>& r = g.run.repaints;
        ASSERT_GT(r.size(), first);
        EXPECT_EQ(r[first], (Repaint{key, "Form1"}));
        // The slot blinks chosen/correct after the suspense, 3 to 5 rounds.
        const int half = question <= 5 ? 100 : 300;
        std::size_t i = first + 1;
        // The suspense grows with the question, 300 ms for each: 300 ms at question 1, 4500 ms at
        // question 15.
        qint64 t = key + question * 300;
        // The loop stops at the first repaint of another target, so the number of blinks is
        // measured and then compared. It leaves t one half after the last blink. With 4 rounds at
        // question 3 the eight repaints run from key + 900 to key + 1600, and t ends at key +
        // 1700.
        for (; i < r.size() && r[i].target == slot; ++i, t += half)
            EXPECT_EQ(r[i].at, t);
        const std::size_t blinks = i - first - 1;
        EXPECT_EQ(blinks, std::size_t(2 * rounds));
        roundsSeen.insert(int(blinks) / 2);
        QStringList blinkLooks;
        for (int round = 0; round < rounds; ++round)
            blinkLooks << "21.bmp"
                       << "31.bmp";
        EXPECT_EQ(screens.looks.mid(firstLook, blinkLooks.size()), blinkLooks);

        // The last correct look stays for its own half and another 1000 ms before the window
        // changes; in the example above, until key + 2700.
        t += 1000;
        QStringList expectedScreens = {QStringLiteral("banner %1 ВОПРОС").arg(question)};
        std::vector<Repaint> expected;
        // After questions 5 and 10 the rank earned stands for 4000 ms. Then the window is
        // repainted twice at one instant, first with the rank cleared, then with the next banner,
        // so the "nothing" screen takes no time but still has to be recorded.
        if (question == 5 || question == 10) {
            expected = {{t, "Form1"}, {t + 4000, "Form1"}};
            expectedScreens << (question == 5 ? QStringLiteral("rank ПРОДВИНУТЫЙ ЧАЙНИК 32px")
                                              : QStringLiteral("rank ЮЗЕР 32px"))
                            << QStringLiteral("nothing");
            t += 4000;
        }
        expected.push_back({t, "Form1"});
        expectedScreens << (question < 15 ? QStringLiteral("banner %1 ВОПРОС").arg(question + 1)
                                          : QStringLiteral("rank ХАКЕР 44px with strip"));
        ASSERT_GE(r.size(), i + expected.size());
        EXPECT_EQ(std::vector<Repaint>(r.begin() + std::ptrdiff_t(i),
                                       r.begin() + std::ptrdiff_t(i + expected.size())),
                  expected);
        // screens.seen grows only with whole-window repaints, so the blinks in between do not
        // count. Its first entry here is the choice itself, still under the banner of the question
        // being answered.
        EXPECT_EQ(screens.seen.mid(qsizetype(firstScreen), qsizetype(expectedScreens.size())),
                  expectedScreens);
        if (question == 15) {
            EXPECT_EQ(r.size(), i + 1);
        }
    }
    // All three counts must have come up within the fifteen judgements. That depends on the random
    // sequence of the run, so a change to the order or number of draws can fail this line although
    // the blinking is right.
    EXPECT_EQ(roundsSeen, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(g.state.QuestionNumber.text(), "16");
    EXPECT_EQ(g.state.AnswerLock.text(), "FINAL ANSWER");
    EXPECT_TRUE(g.form.Timer4.enabled());
    EXPECT_TRUE(g.form.Timer5.enabled());
    EXPECT_FALSE(g.form.NewGame1.enabled());
    for (const kit::Control* control : g.form.questionDisplay())
        EXPECT_FALSE(control->visible()) << control->name().toStdString();

    // The game is over: answer keys do nothing.
    const std::size_t before = g.run.repaints.size();
    g.type(QStringLiteral("a"));
    EXPECT_EQ(g.run.repaints.size(), before);
}

TEST(WholeGame, TheChosenAnswerTurnsWhiteOnBlackOnItsChosenSlotAtTheKeyAndTheOthersStayAsShown) {
    const std::pair<const char*, int> cases[] = {{"a", 0}, {"2", 1}, {"с", 2}, {"D", 3}};
    for (const auto& [key, answer] : cases) {
        SCOPED_TRACE(key);
        GamePlay g;
        g.present(1);
        QStringList atTheKey;
        g.run.onRepaint = [&](const Repaint&) {
            // Only the first repaint after the key is kept. The blinking that follows within the
            // same call to type changes slots again and would hide the look at the key.
            if (atTheKey.isEmpty())
                atTheKey = answerLooks(g.form);
        };
        g.type(QString::fromUtf8(key));
        QStringList expected(4, QStringLiteral("11.bmp orange white"));
        expected[answer] = QStringLiteral("21.bmp white black");
        EXPECT_EQ(atTheKey, expected);
    }
}

struct LostCase {
    int question;
    const char* rank;
};

TEST(WholeGame, AWrongAnswerFlashesTheRightOneThenShowsTheRankEarned) {
    // The cases are the first and last question of each rank. A milestone counts only once its
    // question has been answered: losing at 5 still earns the lowest rank, losing at 6 the next
    // one.
    const LostCase cases[] = {
        {1, "ЛАМЕР"}, {5, "ЛАМЕР"}, {6, "ПРОДВИНУТЫЙ ЧАЙНИК"}, {10, "ПРОДВИНУТЫЙ ЧАЙНИК"},
        {11, "ЮЗЕР"}, {15, "ЮЗЕР"}};
    for (const LostCase& c : cases) {
        SCOPED_TRACE("question " + std::to_string(c.question));
        GamePlay g;
        Screens screens(g);
        g.present(c.question);
        const auto answers = g.form.answers();
        const ui::AnswerControls& right = answerControls(g.state.CorrectAnswer.text(), answers);
        const ui::AnswerControls& chosen = answers[std::size_t(g.wrongKey()[0].unicode() - 'a')];
        const std::size_t first = g.run.repaints.size();
        const qsizetype firstLook = screens.looks.size();
        const qint64 key = g.now();
        g.type(g.wrongKey());

        std::vector<Repaint> expected = {{key, "Form1"}};
        // Six halves of 200 ms make three flashes, and each half repaints the three controls at
        // one instant. At question 1 they start at key + 300 and the last half comes at key +
        // 1300; the rank screen follows 500 ms later, at key + 1800.
        for (int half = 0; half < 6; ++half)
            for (const kit::Control* control :
                 std::initializer_list<const kit::Control*>{&right.slot, &right.letter, &right.text})
                expected.push_back({key + c.question * 300 + half * 200, control->name()});
        expected.push_back({key + c.question * 300 + 1500, "Form1"});
        // The comparison runs to the end of the recorded repaints, so anything painted beyond the
        // flashes and the rank screen fails it too.
        EXPECT_EQ(std::vector<Repaint>(g.run.repaints.begin() + std::ptrdiff_t(first), g.run.repaints.end()),
                  expected);
        // Each flash: the shown look, then the correct one; slot, letter and text at each half.
        const QStringList flash = {"11.bmp", "orange", "white", "31.bmp", "white", "black"};
        EXPECT_EQ(screens.looks.mid(firstLook), flash + flash + flash);
        EXPECT_EQ(screens.seen.back(), QStringLiteral("rank %1 32px with strip").arg(c.rank));

        EXPECT_EQ(g.state.QuestionNumber.text(), QString::number(c.question));
        EXPECT_TRUE(right.slot.pictureSource().endsWith("/31.bmp"));
        EXPECT_EQ(right.letter.colour(), QColor(Qt::white));
        EXPECT_EQ(right.text.colour(), QColor(Qt::black));
        EXPECT_TRUE(chosen.slot.pictureSource().endsWith("/21.bmp"));
        EXPECT_TRUE(g.form.Timer5.enabled());
        EXPECT_FALSE(g.form.Timer4.enabled()); // the background stays still
        EXPECT_TRUE(g.form.Image1.visible());
    }
}

// Leaves one question in `level`, slot 1, and returns its key as a character.
QString onlyQuestionLeft(GamePlay& g, int level) {
    game::QuestionPool pool(game::builtInQuestions());
    pool.LoadLevel(level);
    // Slots and levels count from 1. With the others marked as asked, the draw for this level can
    // only take slot 1, so its key is known before the question is on screen. The marks must be
    // set before that draw.
    for (int slot = 2; slot <= pool.PoolSize[level]; ++slot)
        g.state.AskedFlags[slot][level] = 1;
    return QString(QChar('a' + pool.AnswerKey[1] - 1));
}

TEST(WholeGame, KeysTypedAheadAnswerTheNextQuestionsOneEach) {
    GamePlay g;
    const QString second = onlyQuestionLeft(g, 2);
    const QString third = onlyQuestionLeft(g, 3);
    g.present(1);
    const qint64 key = g.now();
    // All three keys fall within question 1: its suspense alone lasts 300 ms, so those at key +
    // 100 and key + 200 arrive before there is a question for them to answer.
    g.run.typeAt(key, g.form.form, g.rightKey());
    g.run.typeAt(key + 100, g.form.form, second);
    g.run.typeAt(key + 200, g.form.form, third);
    // A choice repaints the whole window over the question; each comes the
    // instant the question's answer D is on screen.
    QStringList answered;
    qint64 answerDShown = -1;
    g.run.onRepaint = [&](const Repaint& repaint) {
        if (repaint.target == QLatin1String("Label11"))
            answerDShown = repaint.at;
        if (repaint.target == QLatin1String("Form1") && g.form.Label3.visible()) {
            answered << g.form.Label2.text();
            EXPECT_EQ(repaint.at, answered.size() == 1 ? key : answerDShown);
        }
    };
    // Running to the first key's instant is enough. By the time runTo returns, three judgements
    // have been played out in virtual time, the two waiting keys have been used up, one by each
    // question, and question 4 waits.
    g.run.clock.runTo(key);
    EXPECT_EQ(answered, QStringList({"1 ВОПРОС", "2 ВОПРОС", "3 ВОПРОС"}));
    EXPECT_TRUE(g.waiting());
    EXPECT_EQ(g.form.Label2.text(), "4 ВОПРОС");
}

TEST(WholeGame, KeysTypedDuringTheFlashingOfAWrongAnswerDoNothing) {
    GamePlay g;
    g.present(1);
    const qint64 key = g.now();
    const QString wrong = g.wrongKey();
    g.run.typeAt(key, g.form.form, wrong);
    // The flashing lasts from key + 300 to the rank screen at key + 1800, so keys at key + 400 and
    // key + 900 both fall inside it.
    g.run.typeAt(key + 400, g.form.form, g.rightKey());
    g.run.typeAt(key + 900, g.form.form, QStringLiteral("a"));
    g.run.clock.runTo(key);
    g.wait(1000);
    EXPECT_EQ(g.run.repaints.back(), (Repaint{key + 300 + 1500, "Form1"}));
    EXPECT_EQ(g.state.ChosenAnswer, QString::number(wrong[0].unicode() - 'a' + 1));
    EXPECT_TRUE(g.form.Label15.visible());
}

// Ctrl+Alt+F pressed now: the game moves on to question 14 without a repaint,
// and the window looks as it did.
void pressFinalQuestionUnseen(GamePlay& g) {
    const std::size_t before = g.run.repaints.size();
    // The repaint count shows that nothing was painted; the two images also catch a control whose
    // look changed without a repaint.
    const QImage shown = g.form.form.render();
    g.press(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(g.state.QuestionNumber.text(), "14");
    EXPECT_EQ(g.run.repaints.size(), before);
    EXPECT_EQ(g.form.form.render(), shown);
}

TEST(FinalQuestion, CtrlAltFWhileAQuestionWaitsRepaintsNothingAndARightAnswerLeadsToQuestion15) {
    // Given while question 15 itself waits, one more question 15 follows.
    for (const int question : {3, 15}) {
        SCOPED_TRACE("question " + std::to_string(question));
        GamePlay g;
        Screens screens(g);
        g.present(question);
        const QString asked = g.form.Label3.text();
        pressFinalQuestionUnseen(g);
        const std::size_t first = g.run.repaints.size();
        const qint64 key = g.now();
        g.type(g.rightKey());
        // The suspense and the blinking are those of question 14; no milestone screen.
        const std::vector<Repaint>& r = g.run.repaints;
        EXPECT_EQ(r[first], (Repaint{key, "Form1"}));
        // 14 * 300 makes 4200 ms of suspense, where question 3 would have had 900, and the half is
        // the 300 ms of the questions above 5.
        EXPECT_EQ(r[first + 1].at, key + 14 * 300);
        EXPECT_EQ(r[first + 2].at, key + 14 * 300 + 300);
        EXPECT_EQ(screens.seen.last(), "banner 15 ВОПРОС");
        EXPECT_TRUE(screens.seen.filter("rank").isEmpty());
        EXPECT_EQ(g.state.QuestionNumber.text(), "15");
        EXPECT_TRUE(g.waiting());
        const QString onScreen = g.form.Label3.text();
        // This matters most in the run at question 15, where a second question of the same level
        // follows and must not be the one just answered.
        EXPECT_NE(onScreen, asked);
        const auto& level15 = g.state.pool.QuestionText;
        EXPECT_NE(std::find(level15.begin() + 1, level15.begin() + 1 + g.state.pool.PoolSize[15], onScreen),
                  level15.begin() + 1 + g.state.pool.PoolSize[15]);
    }
}

TEST(FinalQuestion, CtrlAltFWhileQuestion3WaitsThenAWrongAnswerEarnsUser) {
    GamePlay g;
    g.present(3);
    g.press(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    // The rank goes by the question number, now 14, though the question answered was the third;
    // without the command this loss would earn "ЛАМЕР".
    g.type(g.wrongKey());
    EXPECT_EQ(g.form.Label15.text(), "ЮЗЕР");
}

TEST(FinalQuestion, CtrlAltFOnAFinalScreenChangesNothingAndTheNextGameStartsAtQuestion1) {
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        // The final screen up to its first credits slide, with the command 100 ms
        // into it or without; the runs are otherwise alike.
        std::vector<Repaint> plainRepaints;
        QImage plainFirstSlide;
        for (const bool commanded : {false, true}) {
            GamePlay g;
            const qint64 end = g.finishGame(won);
            g.wait(100);
            if (commanded)
                pressFinalQuestionUnseen(g);
            g.run.clock.runTo(end + 4444);
            if (!commanded) {
                plainRepaints = g.run.repaints;
                plainFirstSlide = g.form.form.render();
                continue;
            }
            EXPECT_EQ(g.run.repaints, plainRepaints);
            EXPECT_EQ(g.form.form.render(), plainFirstSlide);
            // Right after the end Ctrl+N does nothing; by the first slide New Game is enabled, and
            // the game starts from question 1 although the command had left the number at 14.
            g.press(Qt::Key_N, Qt::ControlModifier);
            EXPECT_EQ(g.state.QuestionNumber.text(), "1");
            EXPECT_EQ(g.form.Label2.text(), "1 ВОПРОС");
            EXPECT_TRUE(g.waiting());
        }
    }
}

TEST(FinalQuestion, CtrlAltFDuringTheStartWaitMakesTheFirstQuestionQuestion14) {
    GamePlay g;
    // The start is posted so that its wait runs inside the loop, where the key due at 700 ms
    // reaches it before the first question comes at 1500 ms.
    g.run.app.loop().post([&] { g.program.BitBtn1Click(); });
    g.run.keyAt(700, g.form.form, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    g.run.clock.runTo(1500);
    EXPECT_EQ(g.run.repaints.at(1), (Repaint{1500, "Form1"}));
    EXPECT_EQ(g.form.Label2.text(), "14 ВОПРОС");
    // The pool holds level 14, so the command took effect before the question was drawn, not only
    // in the banner.
    EXPECT_EQ(g.state.pool.PoolSize[14], 10);
}

TEST(NewGame, CtrlNDoesNothingUntilEnabledThenClearsTheFinalScreenAndPresentsQuestion1) {
    GamePlay g;
    g.finishGame(false);
    const std::size_t before = g.run.repaints.size();
    g.press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(g.run.repaints.size(), before);
    EXPECT_EQ(g.state.GameNumber.text(), "1");

    // What the after-game effects leave behind by the time the roll offers a new game.
    g.form.NewGame1.setEnabled(true);
    g.form.Label15.setFontPixels(44);
    g.form.Label16.setText(QStringLiteral("Версия:"));
    g.form.Label17.setText(QStringLiteral("Бранновик?"));
    g.form.Label19.setVisible(true);
    g.form.Image1.setVisible(false); // the background has moved on
    g.state.SlideNumber.setText(QStringLiteral("3"));
    g.state.BlinkCount.setText(QStringLiteral("7"));
    // Timer5 is not in this list because the lost game has already started it; all four are
    // checked below.
    for (kit::Timer* timer : {&g.form.Timer3, &g.form.Timer4, &g.form.Timer6})
        timer->setEnabled(true);
    const QString chosen = g.state.ChosenAnswer;

    Screens screens(g);
    const qint64 key = g.now();
    g.run.keyAt(key, g.form.form, Qt::Key_N, Qt::ControlModifier);
    g.run.clock.runTo(key);
    EXPECT_EQ(g.run.repaints.at(before), (Repaint{key, "Form1"}));
    EXPECT_EQ(screens.seen.first(), "banner 1 ВОПРОС");
    EXPECT_EQ(g.state.GameNumber.text(), "2");
    EXPECT_EQ(g.state.SlideNumber.text(), "1");
    // BlinkCount, the hidden Image1 and ChosenAnswer are left as they were: a new game does not
    // reset them, and the checks here pin that.
    EXPECT_EQ(g.state.BlinkCount.text(), "7");
    EXPECT_FALSE(g.form.NewGame1.enabled());
    EXPECT_EQ(g.form.Label15.font().pixelSize, 32);
    EXPECT_EQ(g.form.Label16.text(), "");
    EXPECT_EQ(g.form.Label17.text(), "");
    for (const kit::Control* control :
         std::initializer_list<const kit::Control*>{&g.form.Label19, &g.form.Image9, &g.form.Image10,
                                                    &g.form.Image11, &g.form.Image12, &g.form.Label15})
        EXPECT_FALSE(control->visible()) << control->name().toStdString();
    for (const kit::Timer* timer : {&g.form.Timer3, &g.form.Timer4, &g.form.Timer5, &g.form.Timer6})
        EXPECT_FALSE(timer->enabled()) << timer->name().toStdString();
    EXPECT_FALSE(g.form.Image1.visible());
    EXPECT_TRUE(g.waiting());
    EXPECT_EQ(g.state.ChosenAnswer, chosen);
}

} // namespace
