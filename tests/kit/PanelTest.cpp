// A panel: a window whose owner paints it, shown beside the game's without
// taking the focus, repainted when Qt next paints after an update.
#include "kit/Panel.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

const kit::PanelSettings kSettings{.caption = "Зал", .clientSize = {120, 200}, .minimumSize = {60, 100}};

// The off-screen platform hands the focus to every window it shows, whatever
// the window asks; the desktop's window system honours what is asked here.
TEST(Panel, IsAPlainWindowShownWithoutAskingForTheFocus) {
    kit::Panel panel(kSettings);
    panel.show();
    EXPECT_TRUE(panel.shown());
    const QWidget& window = panel.widget();
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(window.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(window.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window.windowType(), Qt::Window) << "a tool window would stay on its owner's screen";
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Зал"));
    EXPECT_EQ(window.size(), QSize(120, 200));
    EXPECT_EQ(window.minimumSize(), QSize(60, 100));
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    panel.close();
    EXPECT_FALSE(panel.shown());
}

TEST(Panel, UpdateRepaintsThroughThePainterWhenQtNextPaints) {
    kit::Panel panel(kSettings);
    std::vector<QSize> paints;
    QColor colour = Qt::red;
    panel.setPainter([&](QPainter& painter, QSize size) {
        paints.push_back(size);
        painter.fillRect(QRect(QPoint(), size), colour);
    });
    panel.show();
    QApplication::processEvents();
    ASSERT_FALSE(paints.empty()) << "painted when shown";

    paints.clear();
    colour = Qt::blue;
    panel.update();
    EXPECT_TRUE(paints.empty()) << "not at once";
    QApplication::processEvents();
    EXPECT_EQ(paints, std::vector<QSize>{QSize(120, 200)});
    EXPECT_EQ(panel.widget().grab().toImage().pixelColor(60, 100), QColor(Qt::blue));
}

} // namespace
