// How a scene of client pixels is laid on a larger window and how window
// points map back to it.
#include "kit/detail/SceneView.h"

#include <gtest/gtest.h>

namespace {

const QSize kScene(777, 570);

TEST(SceneView, FitsTheLargestUniformScaleCentred) {
    const struct {
        const char* what;
        QSize window;
        double scale;
        QPoint origin;
        QRect area;
    } cases[] = {
        {"a window of the scene's own size", {777, 570}, 1, {0, 0}, {0, 0, 777, 570}},
        {"16:9, bound by the height: black left and right",
         {1920, 1080},
         1080.0 / 570,
         {224, 0},
         {224, 0, 1472, 1080}},
        {"4:3, bound by the width: black above and below",
         {1024, 768},
         1024.0 / 777,
         {0, 8},
         {0, 8, 1024, 751}},
        {"smaller than the scene", {640, 480}, 640.0 / 777, {0, 5}, {0, 5, 640, 469}},
    };
    for (const auto& c : cases) {
        const kit::SceneView view = kit::SceneView::fitting(kScene, c.window);
        EXPECT_DOUBLE_EQ(view.scale, c.scale) << c.what;
        EXPECT_EQ(view.origin, c.origin) << c.what;
        EXPECT_EQ(view.sceneArea(kScene), c.area) << c.what;
    }
}

TEST(SceneView, BesideAStripTheSceneStandsLeftAndLeavesAQuarter) {
    const struct {
        const char* what;
        QSize window;
        double scale;
        QRect area;
    } cases[] = {
        {"16:9: a little smaller than alone, so that a quarter is free",
         {1920, 1080},
         1440.0 / 777,
         {0, 12, 1440, 1056}},
        {"4:3: bound by three quarters of the width", {1024, 768}, 768.0 / 777, {0, 102, 768, 563}},
        {"very wide: bound by the height, more than a quarter free",
         {3840, 1080},
         1080.0 / 570,
         {0, 0, 1472, 1080}},
    };
    for (const auto& c : cases) {
        const kit::SceneView view = kit::SceneView::fittingBeside(kScene, c.window, 0.25);
        EXPECT_DOUBLE_EQ(view.scale, c.scale) << c.what;
        EXPECT_EQ(view.sceneArea(kScene), c.area) << c.what;
    }
}

TEST(SceneView, MapsBoxesOutAndPointsBack) {
    const kit::SceneView view = kit::SceneView::fitting(kScene, {1920, 1080});
    // Answer C's slot, and two boxes that meet: they still meet on the window.
    EXPECT_EQ(view.toWindow({0, 512, 417, 49}), QRect(QPoint(224, 970), QPoint(1013, 1062)));
    EXPECT_EQ(view.toWindow({0, 0, 100, 10}).right() + 1, view.toWindow({100, 0, 100, 10}).left());
    // A window area maps to the client pixels that hold it, never fewer.
    EXPECT_EQ(view.toClient({224, 0, 2, 2}), QRect(0, 0, 2, 2));
    EXPECT_EQ(view.toClient({226, 0, 1, 1}), QRect(1, 0, 1, 1));
    EXPECT_EQ(view.clientPointAt({300, 985}, kScene), QPoint(40, 520));
    EXPECT_EQ(view.clientPointAt({223.5, 500}, kScene), std::nullopt);
    // A click on the first or last window pixel of a client pixel as drawn reaches that client pixel.
    for (int x = 0; x < kScene.width(); ++x) {
        const QRect drawn = view.toWindow({x, 0, 1, 1});
        for (const int windowX : {drawn.left(), drawn.right()})
            ASSERT_EQ(view.clientPointAt({double(windowX), double(drawn.top())}, kScene), QPoint(x, 0))
                << "window x " << windowX;
    }
    EXPECT_EQ(view.clientPointAt({1696, 500}, kScene), std::nullopt);
}

} // namespace
