// The fonts are loaded at the first text measured or drawn, once, and not when
// the forms are made or a picture-only scene is drawn.
#include "kit/Font.h"
#include "kit/Form.h"
#include "support/VirtualRun.h"

#include <gtest/gtest.h>

using testing_support::VirtualRun;

TEST(FontLoader, RunsOnceAtTheFirstTextDrawnOrMeasured) {
    VirtualRun run;
    int loads = 0;
    kit::setFontLoader([&loads] { ++loads; });
    kit::Form form({.name = "F", .clientSize = {200, 100}});
    kit::Label& empty = form.add(kit::LabelSettings{.name = "L1", .box = {0, 0, 200, 50}, .visible = false});
    kit::Label& line =
        form.add(kit::LabelSettings{.name = "L2", .box = {0, 50, 200, 50}, .text = "Бранновик"});
    line.setVisible(false);
    form.render(1.0);
    EXPECT_EQ(loads, 0) << "a scene without text loaded the fonts";

    line.setVisible(true);
    form.render(1.0);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(empty.textFits());
    form.render(1.0);
    EXPECT_EQ(loads, 1);
    kit::setFontLoader(nullptr);
}
