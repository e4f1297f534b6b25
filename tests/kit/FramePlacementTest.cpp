// A window's outer frame, title bar included, is what gets centred; where the
// room is too small it is raised to the lowest corner allowed, never past it.
#include "kit/detail/FramePlacement.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    QRect area;
    QSize client;
    QMargins frame; // left, top, right, bottom
    QPoint lowest;
    QPoint origin;
};

TEST(FramePlacement, CentresTheOuterFrame) {
    const QMargins titled(1, 24, 1, 1);
    const Case cases[] = {
        {"no frame: the client area", {0, 0, 1280, 1024}, {777, 570}, {}, {0, 0}, {251, 227}},
        {"a title bar", {0, 0, 1280, 1024}, {777, 570}, titled, {0, 0}, {250, 214}},
        {"a panel above", {0, 30, 1280, 994}, {777, 570}, titled, {0, 30}, {250, 229}},
        {"over a window", {400, 300, 779, 595}, {561, 328}, titled, {0, 0}, {508, 421}},
        {"too low for the frame", {0, 0, 800, 580}, {777, 570}, titled, {0, 0}, {10, 0}},
        {"too low, under a panel", {0, 30, 800, 580}, {777, 570}, titled, {0, 30}, {10, 30}},
        {"too narrow", {100, 0, 700, 1024}, {777, 570}, titled, {100, 0}, {100, 214}},
        {"over a window off the corner", {-300, -200, 779, 595}, {561, 328}, titled, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::centredFrameOrigin(c.area, c.client, c.frame, c.lowest), c.origin) << c.name;
}

} // namespace
