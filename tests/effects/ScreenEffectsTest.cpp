// After a game: the background cycling, the blinking prompt, the credits roll
// and the seven-game run, as timelines counted from the final screen.
#include "effects/Credits.h"
#include "support/GamePlay.h"
#include "support/Golden.h"

#include <gtest/gtest.h>

using testing_support::compareWithGolden;
using testing_support::GamePlay;
using testing_support::Repaint;

namespace {

const QString kCtrlNPrompt = QStringLiteral("Для начала новой игры нажмите <Ctrl+N>");
const QString kAltF4Prompt = QStringLiteral("Для выхода нажмите <Alt+F4>");

// The background the player sees: the topmost visible of the four.
QString background(const ui::TForm1& form) {
    // The list runs from the topmost image down, so the first visible one is what the player sees,
    // even if others below it are visible too.
    for (const kit::Image* image : {&form.Image1, &form.Image13, &form.Image14, &form.Image15})
        if (image->visible())
            return image->name();
    return {};
}

// The slide on screen, with its line breaks written out.
QString slideOf(const ui::TForm1& form) {
    if (!form.Label16.visible())
        return QStringLiteral("hidden");
    QString body = form.Label17.text();
    // The pairs must be replaced first. Otherwise the CR of each pair would become <CR> and leave
    // a bare line feed behind.
    body.replace(QLatin1String("\r\n"), QLatin1String("<CRLF>"))
        .replace(QLatin1Char('\r'), QLatin1String("<CR>"));
    // A slide that is visible but has no text gives " / ", which differs from "hidden".
    return form.Label16.text() + " / " + body;
}

TEST(AfterAWonGame, TheBackgroundStepsEvery500MsAndThePromptBlinksFrom1450AlsoAfterTheRoll) {
    GamePlay g;
    const qint64 end = g.finishGame(true);
    // The first steps and blinks, and those after the roll's last tick at 44440 ms.
    QStringList first, afterTheRoll;
    // Times are counted from the final screen. Repaints after 2500 and up to 44440 ms, which is 10
    // * 4444, are left out of both lists.
    g.run.onRepaint = [&](const Repaint& repaint) {
        const qint64 at = repaint.at - end;
        QStringList* seen = at <= 2500 ? &first : at > 44440 ? &afterTheRoll : nullptr;
        if (seen)
            *seen << QStringLiteral("%1 %2 %3")
                         .arg(at)
                         .arg(repaint.target)
                         .arg(repaint.target == QLatin1String("Form1") ? background(g.form)
                              : g.form.Label19.visible()               ? "shown"
                                                                       : "hidden");
    };
    g.run.clock.runTo(end + 46100);
    // The background steps in a cycle of four and the prompt changes every 950 ms from 1450 on, so
    // the two series interleave.
    EXPECT_EQ(first, QStringList({"500 Form1 Image15", "1000 Form1 Image14", "1450 Label19 shown",
                                  "1500 Form1 Image13", "2000 Form1 Image1", "2400 Label19 hidden",
                                  "2500 Form1 Image15"}));
    EXPECT_FALSE(g.form.Timer5.enabled());
    // Both series go on in phase: 44500 ms is background step 89, and 89 % 4 = 1 gives Image15 as
    // at step 1. The prompt at 45150 ms is 46 changes after 1450, an even number, so it is shown.
    EXPECT_EQ(afterTheRoll,
              QStringList({"44500 Form1 Image15", "45000 Form1 Image14", "45150 Label19 shown",
                           "45500 Form1 Image13", "46000 Form1 Image1", "46100 Label19 hidden"}));
    EXPECT_EQ(g.form.Label19.text(), kCtrlNPrompt);
}

TEST(AfterALostGame, TheSlidesComeEvery4444MsThePromptBlinksFrom5394AndTheBackgroundStaysStill) {
    GamePlay g;
    const qint64 end = g.finishGame(false);
    // The repaints of the game itself are counted here, so that the check at the end can skip
    // them.
    const std::size_t before = g.run.repaints.size();
    EXPECT_EQ(slideOf(g.form), "hidden");
    g.run.clock.runTo(end + 4443);
    EXPECT_FALSE(g.form.NewGame1.enabled());
    EXPECT_FALSE(g.form.Timer6.enabled());

    const QString maker = QStringLiteral(MAKER_URL);
    const QStringList slides = {
        "Версия: / Бранновик?<CR>Brannovik?<CR>v1.02 b258",
        "Разработчик: / Бранновик-Софт",
        "Авторы вопросов: / Аркадий Вопросов<CRLF>Вера Ответова<CRLF>Глеб Подсказкин",
        "Интернет: / " + maker,
        "E-Mail: / quiz@bnk.example<CRLF>maker@bnk.example",
        "Оригинальный формат: / Телекомпания<CR>«Дом викторин»",
        "Copyrights: / Бранновик-Софт 2026",
        " / ",
        " / ",
        " / ",
    };
    for (int tick = 1; tick <= 10; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        // Stopping 1 ms before the tick and then on it pins the change of slide to that exact
        // millisecond.
        g.run.clock.runTo(end + tick * 4444 - 1);
        const QString previous = slideOf(g.form);
        g.run.clock.runTo(end + tick * 4444);
        // Slides 8, 9 and 10 are all empty, so tick 8 is the last one that changes what is on
        // screen.
        if (tick <= 8) {
            EXPECT_NE(slideOf(g.form), previous);
        }
        if (tick == 7 && g.form.Label16.text() != QLatin1String("Copyrights:"))
            continue; // the alternate slide; its own test checks it
        EXPECT_EQ(slideOf(g.form), slides[tick - 1]);
        EXPECT_TRUE(g.form.NewGame1.enabled());
    }
    EXPECT_FALSE(g.form.Timer5.enabled());
    // The number is one past the tenth and last slide once the roll has stopped.
    EXPECT_EQ(g.state.SlideNumber.text(), "11");

    // Only the prompt is repainted, from 4444 + 950 ms on, and it keeps blinking after the roll.
    g.run.clock.runTo(end + 60000);
    std::vector<Repaint> blinks(g.run.repaints.begin() + std::ptrdiff_t(before), g.run.repaints.end());
    ASSERT_FALSE(blinks.empty());
    for (std::size_t i = 0; i < blinks.size(); ++i)
        EXPECT_EQ(blinks[i], (Repaint{end + 5394 + qint64(i) * 950, "Label19"}));
    // From 5394 to 60000 ms there is room for 57 more intervals of 950. The last blink is at 59544
    // ms, and the next would come at 60494.
    EXPECT_EQ(blinks.back().at, end + 5394 + 57 * 950);
    EXPECT_EQ(background(g.form), "Image1");
}

TEST(PromptBlink, TheCountCarriesIntoTheNextGameSoAnOddCountHidesFirst) {
    GamePlay g;
    // An even count shows the prompt and an odd one hides it, and each blink adds one. Starting
    // from 5, the blink at 1450 ms hides it and leaves 6, and the one at 2400 shows it and leaves
    // 7.
    g.state.BlinkCount.setText(QStringLiteral("5"));
    const qint64 end = g.finishGame(true);
    g.run.clock.runTo(end + 1450);
    EXPECT_FALSE(g.form.Label19.visible());
    g.run.clock.runTo(end + 2400);
    EXPECT_TRUE(g.form.Label19.visible());
    EXPECT_EQ(g.state.BlinkCount.text(), "7");
}

TEST(NewGame, CtrlNDuringTheRollStopsItAndTheNextRollStartsAtSlide1) {
    GamePlay g;
    const qint64 end = g.finishGame(true);
    g.run.clock.runTo(end + 3 * 4444);
    EXPECT_EQ(g.form.Label16.text(), "Авторы вопросов:");
    const QString shownBackground = background(g.form);
    g.press(Qt::Key_N, Qt::ControlModifier);
    // Ctrl+N clears the texts of the slide but leaves its labels visible, or this would read
    // "hidden".
    EXPECT_EQ(slideOf(g.form), " / ");
    EXPECT_EQ(background(g.form), shownBackground);
    for (const kit::Timer* timer : {&g.form.Timer4, &g.form.Timer5, &g.form.Timer6})
        EXPECT_FALSE(timer->enabled()) << timer->name().toStdString();

    // The next game is played on that background, and its roll starts afresh.
    g.wait(20000);
    EXPECT_EQ(background(g.form), shownBackground);
    const qint64 next = g.now();
    g.type(g.wrongKey());
    // The last repaint of a lost game marks its final screen, so its time serves as the start of
    // the next roll, as the result of finishGame does for the first.
    const qint64 lost = g.run.repaints.back().at;
    EXPECT_EQ(lost, next + 300 + 1500);
    g.run.clock.runTo(lost + 4444);
    EXPECT_EQ(g.form.Label16.text(), "Версия:");
}

TEST(SevenGames, AfterTheSeventhCtrlNDoesNothingAndThePromptAsksForAltF4) {
    GamePlay g;
    for (int game = 1; game <= 7; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        EXPECT_EQ(g.state.GameNumber.text(), QString::number(game));
        // Only the first game needs finishGame. Each later one has already been started by Ctrl+N,
        // so a wrong key ends it. The comma makes the key go first, before the time of the last
        // repaint is read.
        const qint64 end = game == 1 ? g.finishGame(false) : (g.type(g.wrongKey()), g.run.repaints.back().at);
        g.run.clock.runTo(end + 4444);
        EXPECT_EQ(g.form.Label16.text(), "Версия:");
        EXPECT_EQ(g.form.NewGame1.enabled(), game < 7);
        EXPECT_EQ(g.form.Label19.text(), game < 7 ? kCtrlNPrompt : kAltF4Prompt);
        // In the seventh round this press must have no effect, which the checks after the loop
        // confirm: the number stays 7 and the final screen and its roll are still there.
        g.press(Qt::Key_N, Qt::ControlModifier);
    }
    EXPECT_EQ(g.state.GameNumber.text(), "7");
    EXPECT_TRUE(g.form.Label15.visible());
    EXPECT_TRUE(g.form.Timer5.enabled());
    // One tick of the seventh roll has already passed, so ten more intervals are enough for the
    // remaining nine.
    g.wait(10 * 4444);
    EXPECT_FALSE(g.form.Timer5.enabled());
    EXPECT_FALSE(g.form.NewGame1.enabled());
    EXPECT_EQ(g.state.SlideNumber.text(), "11");
}

TEST(SevenGames, AfterAWonSeventhGameThePromptBlinksTheNewGameTextUntilTheFirstSlideTurnsItIntoTheExitText) {
    GamePlay g;
    // Setting the number directly makes the next game count as the seventh without playing six
    // others.
    g.state.GameNumber.setText(QStringLiteral("7"));
    const qint64 end = g.finishGame(true);
    QStringList blinks;
    g.run.onRepaint = [&](const Repaint& repaint) {
        if (repaint.target == QLatin1String("Label19"))
            blinks << QStringLiteral("%1 %2 %3")
                          .arg(repaint.at - end)
                          .arg(g.form.Label19.visible() ? "shown" : "hidden")
                          .arg(g.form.Label19.text());
    };
    g.run.clock.runTo(end + 4443);
    EXPECT_EQ(g.form.Label19.text(), kCtrlNPrompt);
    g.run.clock.runTo(end + 4444);
    EXPECT_EQ(g.form.Label19.text(), kAltF4Prompt);
    g.run.clock.runTo(end + 6200);
    // The first slide at 4444 ms falls between the blinks at 4300 and 5250, so the prompt changes
    // its text while hidden and the player first sees the new one at 5250.
    EXPECT_EQ(blinks, QStringList({"1450 shown " + kCtrlNPrompt, "2400 hidden " + kCtrlNPrompt,
                                   "3350 shown " + kCtrlNPrompt, "4300 hidden " + kCtrlNPrompt,
                                   "5250 shown " + kAltF4Prompt, "6200 hidden " + kAltF4Prompt}));
    EXPECT_FALSE(g.form.NewGame1.enabled());
}

// A seed whose seventh draw gives the alternate slide, or does not.
quint32 seedForSlide7(bool alternate) {
    // The search has no upper limit and relies on both outcomes turning up among the seeds. About
    // 2 in 17 seeds give the alternate slide.
    for (quint32 seed = 1;; ++seed) {
        kit::Random draw(seed);
        // The roll makes one draw at every tick, although only the seventh decides anything, so
        // six are thrown away to reach it. The range of 17 must stay the same as the roll's.
        for (int tick = 1; tick < 7; ++tick)
            draw.below(17);
        if ((draw.below(17) >= 15) == alternate)
            return seed;
    }
}

TEST(CreditsRoll, Slide7IsTheAlternateSlideWhenItsDrawGives15Or16) {
    for (const bool alternate : {true, false}) {
        GamePlay g;
        // The generator is replaced before the game ends, so the roll's first tick takes its first
        // draw.
        g.program.effects.slideDraw = kit::Random(seedForSlide7(alternate));
        const qint64 end = g.finishGame(false);
        g.run.clock.runTo(end + 7 * 4444);
        EXPECT_EQ(slideOf(g.form),
                  alternate ? "Пришли свой вопрос: / Вопросы принимаются на<CRLF>адрес quiz@bnk.example<CRLF>"
                              "c пометкой \"Вопросы\".<CRLF>Не забудьте указать свои<CRLF>имя и фамилию."
                            : "Copyrights: / Бранновик-Софт 2026");
    }
}

TEST(CreditsRoll, TheAlternateSlideComesAbout2In17) {
    GamePlay g;
    g.state.GameNumber.setText(QStringLiteral("7"));
    int alternates = 0;
    constexpr int kRolls = 17000;
    for (int roll = 0; roll < kRolls; ++roll) {
        // The handler is called directly, without the clock, and moves the slide number on, so the
        // number is put back to 7 before each call.
        g.state.SlideNumber.setText(QStringLiteral("7"));
        g.program.effects.Timer5Timer();
        alternates += g.form.Label16.text() == QStringLiteral("Пришли свой вопрос:");
    }
    // The expected count is 17000 * 2 / 17 = 2000. The standard deviation is about 42, so 150
    // allows some three and a half of them.
    EXPECT_NEAR(alternates, 2000, 150);
}

TEST(CreditsRoll, ASlideOverTheWonScreenLooksAsItShould) {
    GamePlay g;
    const qint64 end = g.finishGame(true);
    g.run.clock.runTo(end + 3 * 4444);
    // The prompt blinks, so the picture depends on the moment. At 3 * 4444 = 13332 ms twelve
    // changes have followed the first showing at 1450, which leaves it shown. Stopping here keeps
    // a shifted blink from looking like a fault in the slide.
    ASSERT_TRUE(g.form.Label19.visible());
    EXPECT_EQ(compareWithGolden(g.form.form.render(), QStringLiteral("credits-slide-3")), QString());
}

} // namespace
