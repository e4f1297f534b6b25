// The game full screen: the scene at the largest scale that fits, centred on
// black, drawn at the screen's resolution; the keys that switch it; clicks
// mapped through the scale; the rules window scaled over it.
#include "support/GamePlay.h"
#include "support/Golden.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

using testing_support::compareWithGolden;
using testing_support::GamePlay;

namespace {

// The tests' screens (support/TestMain.cpp): a 16:9 one, bound by its height,
// and a 4:3 one, bound by its width.
const QSize kScreens[] = {{1920, 1080}, {1024, 768}};

QString goldenName(const char* scene, QSize screen) {
    return QStringLiteral("%1-%2x%3").arg(QLatin1String(scene)).arg(screen.width()).arg(screen.height());
}

TEST(FullScreen, ScenesLookAsTheyShouldOnBothScreens) {
    for (const QSize screen : kScreens) {
        GamePlay g;
        g.present(1);
        EXPECT_EQ(compareWithGolden(g.form.form.render(screen), goldenName("question-1", screen)), QString());
    }
    const struct {
        const char* golden;
        int question;
    } ranks[] = {{"milestone-5", 5}, {"won-screen", 15}};
    for (const auto& r : ranks) {
        GamePlay g;
        std::map<int, QImage> firstRankScreen;
        g.run.onRepaint = [&](const testing_support::Repaint&) {
            if (firstRankScreen.empty() && g.form.Label15.visible())
                for (int i = 0; i < 2; ++i)
                    firstRankScreen[i] = g.form.form.render(kScreens[i]);
        };
        g.present(r.question);
        g.answer(true);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(compareWithGolden(firstRankScreen[i], goldenName(r.golden, kScreens[i])), QString());
    }
}

struct ShownGame : GamePlay {
    ShownGame() : GamePlay({.shown = true}) {}

    QWidget& window() { return form.form.widget(); }
    // Presses `key` on the main window and runs the chain it starts.
    void key(int key) { press(key, {}); }
    // A left click at window point `at`, and the chain it starts.
    void clickWindowAt(QPointF at) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, window().mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            QCoreApplication::sendEvent(&window(), &event);
        }
        wait(0);
    }
};

TEST(FullScreen, F11FillsTheScreenAndEscOrF11GivesBackTheWindowWhereItWas) {
    ShownGame g;
    g.window().move(300, 200);
    const QRect inWindow = g.window().geometry();
    g.present(1);
    for (const int back : {Qt::Key_Escape, Qt::Key_F11}) {
        g.key(Qt::Key_F11);
        ASSERT_TRUE(g.form.form.fullScreen());
        EXPECT_EQ(g.window().geometry(), QRect(0, 0, 1920, 1080));
        EXPECT_EQ(compareWithGolden(g.window().grab().toImage(), QStringLiteral("question-1-1920x1080")),
                  QString());
        g.key(back);
        EXPECT_FALSE(g.form.form.fullScreen());
        EXPECT_EQ(g.window().geometry(), inWindow);
        EXPECT_EQ(g.window().minimumSize(), g.window().maximumSize());
        EXPECT_EQ(compareWithGolden(g.window().grab().toImage(), QStringLiteral("question-1")), QString());
    }
    // In a window, Esc is a key like any other and changes nothing.
    g.key(Qt::Key_Escape);
    EXPECT_EQ(g.window().geometry(), inWindow);
    EXPECT_TRUE(g.waiting());
}

TEST(FullScreen, TheKeysWaitForTheRunningChain) {
    ShownGame g;
    g.present(1);
    // Pressed during the suspense after an answer, F11 acts when the chain has ended.
    bool fullWhileJudging = true;
    g.run.clock.at(g.now() + 100, [&] { g.run.keyAt(g.now(), g.form.form, Qt::Key_F11); });
    g.run.clock.at(g.now() + 200, [&] { fullWhileJudging = g.form.form.fullScreen(); });
    g.type(g.rightKey());
    EXPECT_FALSE(fullWhileJudging);
    EXPECT_TRUE(g.form.form.fullScreen());
}

TEST(FullScreen, ClicksAreMappedThroughTheScale) {
    ShownGame g;
    g.form.form.setFullScreen(true);
    g.wait(0);
    g.present(1);
    const double scale = 1080.0 / 570;
    // The black border left of answer C's slot takes no click.
    g.clickWindowAt({100, 530 * scale});
    EXPECT_TRUE(g.waiting());
    // A screen reader's magnifier finds answer A where the screen shows it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&g.window())->child(2)->rect(), QRect(330, 909, 578, 48));
    // The middle of answer C's slot, where the window shows it.
    g.clickWindowAt({224 + 200 * scale, 536 * scale});
    EXPECT_EQ(g.state.ChosenAnswer, QStringLiteral("3"));
}

TEST(FullScreen, TheRulesWindowIsScaledAndCentredOverTheScene) {
    GamePlay g({.rulesWindow = true});
    g.form.form.setFullScreen(true);
    g.form.form.show();
    g.run.clock.at(20, [&] {
        QWidget& rules = g.program.Form2.form.widget();
        EXPECT_EQ(rules.size(), QSize(1063, 621));
        EXPECT_EQ(rules.geometry().center(), QPoint(959, 539));
        EXPECT_EQ(compareWithGolden(rules.grab().toImage(), QStringLiteral("rules-window-1920x1080")),
                  QString());
        // The link takes the hand pointer where the screen shows it.
        QMouseEvent move(QEvent::MouseMove, QPointF(751, 554), rules.mapToGlobal(QPointF(751, 554)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&rules, &move);
        EXPECT_EQ(rules.cursor().shape(), Qt::PointingHandCursor);
        // F11 waits for the rules window; Esc does nothing there.
        g.run.keyAt(20, g.program.Form2.form, Qt::Key_F11);
        g.run.keyAt(20, g.program.Form2.form, Qt::Key_Escape);
    });
    // Tab goes round the two buttons as in a window.
    g.pressAt(22, Qt::Key_Tab);
    g.run.clock.at(23, [&] { EXPECT_EQ(QApplication::focusWidget(), &g.program.Form2.BitBtn2.widget()); });
    g.pressAt(24, Qt::Key_Tab);
    bool fullUntilStart = false;
    g.run.clock.at(25, [&] { fullUntilStart = g.form.form.fullScreen(); });
    g.pressAt(30, Qt::Key_Return);
    g.run.clock.runTo(40);
    EXPECT_TRUE(fullUntilStart);
    EXPECT_FALSE(g.form.form.fullScreen());
    EXPECT_TRUE(g.program.Form1.Timer3.enabled());
}

TEST(FullScreen, TheNamedScreenTakesTheWindowAndTheFullScreen) {
    GamePlay g({.rulesWindow = true});
    kit::Form& main = g.form.form;
    main.setScreen(QStringLiteral("VGA-2"));
    main.show();
    EXPECT_EQ(main.widget().geometry().center(), QPoint(1920 + 511, 383));
    main.setFullScreen(true);
    g.wait(0);
    EXPECT_EQ(main.widget().geometry(), QRect(1920, 0, 1024, 768));
    // The rules window over it is scaled as the scene is, bound by the width.
    QSize rulesSize;
    g.run.clock.at(20, [&] { rulesSize = g.program.Form2.form.widget().size(); });
    g.pressAt(30, Qt::Key_Return);
    g.run.clock.runTo(40);
    EXPECT_EQ(rulesSize, QSize(739, 432));

    // Its screen goes away: the system moves the window to the other, where
    // it fills that screen, still full screen.
    main.widget().windowHandle()->setScreen(QGuiApplication::primaryScreen());
    g.wait(0);
    EXPECT_TRUE(main.fullScreen());
    EXPECT_EQ(main.widget().geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(main.scale(), 1080.0 / 570);
    // Back in a window, it stays on the screen it was moved to.
    main.setFullScreen(false);
    EXPECT_EQ(main.widget().geometry().center(), QPoint(959, 539));
}

} // namespace
