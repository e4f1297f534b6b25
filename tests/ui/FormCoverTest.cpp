// A picture over the whole full-screen form, scene and side strip alike, such
// as the hall's board after a game: on the screen the moment it is set, no
// click reaches a control under it, keys go on as before, and the scene is
// back the moment it is taken away. In a window it changes nothing.
#include "support/GamePlay.h"

#include <QBackingStore>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using testing_support::GamePlay;

namespace {

const QColor kCover(0, 90, 120);
// The middle of answer C's slot, in client pixels.
const QPoint kAnswerC(200, 536);

// What the window shows now, as last painted into its backing store: no paint
// happens for the asking, so a repaint that did not come at once shows.
QImage onScreen(QWidget& window) {
    const auto* shown = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    return shown ? shown->convertToFormat(QImage::Format_RGB32) : QImage();
}

// Lets the desktop show the window and Qt paint it, as the game's steps do not.
void letPaint(QWidget& window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
}

QImage filled(QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void cover(kit::Form& form) {
    form.setCover([](QPainter& painter, QRect window) { painter.fillRect(window, kCover); });
}

struct FullScreenGame : GamePlay {
    FullScreenGame() : GamePlay({.shown = true}) {
        form.form.setSidePanel([](QPainter& painter, QRect strip) { painter.fillRect(strip, Qt::darkRed); });
        form.form.setFullScreen(true);
        present(1);
        letPaint(form.form.widget());
    }
};

TEST(FormCover, HidesTheWholeFullScreenAtOnceAndGivesTheSceneBack) {
    FullScreenGame g;
    QWidget& window = g.form.form.widget();
    const QImage scene = onScreen(window);
    ASSERT_EQ(scene.size(), QSize(1920, 1080));
    ASSERT_TRUE(scene == g.form.form.render(QSize(1920, 1080)).convertToFormat(QImage::Format_RGB32));

    cover(g.form.form);
    EXPECT_TRUE(onScreen(window) == filled(scene.size(), kCover)) << "the scene or the strip shows";
    EXPECT_TRUE(g.form.form.render(QSize(1920, 1080)).convertToFormat(QImage::Format_RGB32) ==
                filled(scene.size(), kCover));

    g.form.form.setCover(nullptr);
    EXPECT_TRUE(onScreen(window) == scene);
}

TEST(FormCover, TakesEveryClickAndLetsKeysThrough) {
    FullScreenGame g;
    ASSERT_NE(g.form.form.clickTargetAt(kAnswerC), nullptr);
    cover(g.form.form);
    EXPECT_EQ(g.form.form.clickTargetAt(kAnswerC), nullptr);
    g.form.form.mouseClicked(kAnswerC);
    g.wait(0);
    EXPECT_TRUE(g.waiting());
    g.type(QStringLiteral("c"));
    EXPECT_EQ(g.state.ChosenAnswer, QStringLiteral("3"));
}

TEST(FormCover, ChangesNothingInAWindowUntilFullScreen) {
    GamePlay g({.shown = true});
    g.present(1);
    QWidget& window = g.form.form.widget();
    letPaint(window);
    const QImage scene = onScreen(window);
    ASSERT_EQ(scene.size(), QSize(777, 570));
    cover(g.form.form);
    window.repaint();
    EXPECT_TRUE(onScreen(window) == scene);
    EXPECT_NE(g.form.form.clickTargetAt(kAnswerC), nullptr);

    g.form.form.setFullScreen(true);
    letPaint(window);
    EXPECT_TRUE(onScreen(window) == filled(QSize(1920, 1080), kCover));
}

} // namespace
