// The application's first-paint listener, which start-up measurements time the
// program by: it hears the first paint on screen of any form, and only once.
#include "support/VirtualRun.h"

#include <QApplication>
#include <gtest/gtest.h>

using testing_support::VirtualRun;

namespace {

TEST(FirstPaint, IsHeardOnceWhenTheFirstFormIsDrawnOnScreen) {
    VirtualRun run;
    kit::Form first({.name = "F", .clientSize = {100, 100}});
    kit::Form second({.name = "G", .clientSize = {100, 100}});
    int heard = 0;
    run.app.setFirstPaintListener([&] { ++heard; });

    first.render();
    EXPECT_EQ(heard, 0) << "drawn off-screen";

    first.show();
    QApplication::processEvents();
    EXPECT_EQ(heard, 1);

    first.repaint();
    second.show();
    QApplication::processEvents();
    second.repaint();
    EXPECT_EQ(heard, 1);
}

} // namespace
