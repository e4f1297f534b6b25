// What the big screen shows of the hall: the strip in each of the room's
// moments at the two sizes it is made for, its QR code crisp at any scale, and
// the hall's window following the room's view.
#include "hall/HallScreen.h"
#include "hall/HallWindow.h"
#include "hall/QrCode.h"
#include "kit/Form.h"
#include "support/GamePlay.h"
#include "support/Golden.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using hall::BoardLine;
using hall::HallScreenContent;
using hall::HallView;

const QString kPageAddress = QStringLiteral("http://192.168.1.5:8080/?room=4821");
const QSize kWindow(420, 700);
const QSize kStrip(400, 1080);

HallScreenContent joinable(HallView view) {
    return {kPageAddress, QStringLiteral("http://192.168.1.5:8080"), QStringLiteral("4821"), std::move(view)};
}

QImage render(const HallScreenContent& content, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    hall::paintHall(painter, QRectF(QPointF(), size), content);
    return image;
}

HallView verdict() {
    return {.phones = 45, .showingVote = true, .votes = {12, 3, 30, 0}, .rightAnswer = 3};
}

// Eleven lines, best first: the strip shows ten. Names are anyone's text.
HallView board() {
    HallView view{.phones = 12, .showingBoard = true};
    view.board = {{QStringLiteral("Константин Константинопольский-Старший"), 1250, 250},
                  {QStringLiteral("<b>Ира</b>"), 900, 0},
                  {QStringLiteral("Tom & Jerry"), 640, 40},
                  {QStringLiteral("Маша"), 300, 300},
                  {QStringLiteral("Маша 2"), 125, 5},
                  {QStringLiteral("Петя"), 100, 0},
                  {QStringLiteral("Оля"), 40, 40},
                  {QStringLiteral("Дима"), 20, 20},
                  {QStringLiteral("Лёша"), 10, 0},
                  {QStringLiteral("Вика"), 5, 5},
                  {QStringLiteral("Одиннадцатый"), 1, 1}};
    return view;
}

TEST(HallScreen, LooksAsDesignedInEachMoment) {
    const struct {
        const char* golden;
        HallScreenContent content;
        QSize size;
    } cases[] = {
        {"hall-joining-420x700", joinable({.phones = 3}), kWindow},
        {"hall-voting-400x1080", joinable({.phones = 27, .votingOpen = true, .voted = 14}), kStrip},
        {"hall-verdict-420x700", joinable(verdict()), kWindow},
        {"hall-verdict-400x1080", joinable(verdict()), kStrip},
        {"hall-board-420x700", joinable(board()), kWindow},
        {"hall-board-400x1080", joinable(board()), kStrip},
        {"hall-no-network-420x700", {.view = {.phones = 0}}, kWindow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            testing_support::compareWithGolden(render(c.content, c.size), QString::fromLatin1(c.golden)),
            QString())
            << c.golden;
}

TEST(HallScreen, DrawsOnlyInItsAreaWhereverItLies) {
    const HallScreenContent content = joinable(board());
    QImage beside(QSize(1920, 1080), QImage::Format_ARGB32_Premultiplied);
    beside.fill(Qt::magenta);
    const QRect area(QPoint(1520, 0), kStrip);
    {
        QPainter painter(&beside);
        hall::paintHall(painter, area, content);
    }
    EXPECT_TRUE(beside.copy(area) == render(content, kStrip)) << "the strip drawn beside a scene";
    QImage outside = beside;
    QPainter(&outside).fillRect(area, Qt::magenta);
    QImage untouched(beside.size(), beside.format());
    untouched.fill(Qt::magenta);
    EXPECT_TRUE(outside == untouched) << "drawn outside its area";
}

// The device pixels a code drew over a grey image.
QRect drawnArea(const QImage& image, QRgb background) {
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

TEST(HallQrCode, DrawsEveryModuleInWholeDevicePixels) {
    const hall::QrCode code(kPageAddress);
    ASSERT_FALSE(code.empty());
    const QRgb grey = qRgb(128, 128, 128);
    const struct {
        const char* what;
        qreal scale;
        qreal devicePixelRatio;
        QRectF box;
    } cases[] = {
        {"a fractional scale", 1.894, 1, {3.3, 5.7, 150, 170}},
        {"a fractional device pixel ratio, wider than high", 1, 1.5, {10.25, 4.5, 260.5, 120.2}},
        {"whole pixels", 1, 1, {0, 0, 300, 300}},
    };
    for (const auto& c : cases) {
        QImage image((QSizeF(400, 400) * c.devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(c.devicePixelRatio);
        image.fill(grey);
        {
            QPainter painter(&image);
            // The worst case: the strip may be painted with smooth edges on.
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(c.scale, c.scale);
            code.paint(painter, c.box);
        }
        const QRect drawn = drawnArea(image, grey);
        const QRectF box(c.box.topLeft() * c.scale * c.devicePixelRatio,
                         c.box.size() * c.scale * c.devicePixelRatio);
        const qreal side = std::min(box.width(), box.height());
        // Square, as large as fits, centred: each edge within a pixel's rounding.
        EXPECT_NEAR(drawn.width(), side, 1) << c.what;
        EXPECT_NEAR(drawn.height(), side, 1) << c.what;
        EXPECT_NEAR(QRectF(drawn).center().x(), box.center().x(), 1) << c.what;
        EXPECT_NEAR(QRectF(drawn).center().y(), box.center().y(), 1) << c.what;
        int blurred = 0;
        for (int y = drawn.top(); y <= drawn.bottom(); ++y)
            for (int x = drawn.left(); x <= drawn.right(); ++x)
                blurred += image.pixel(x, y) != qRgb(0, 0, 0) && image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(blurred, 0) << c.what;
        // Each module's middle: dark where the code is, light in the quiet zone of four.
        const int modules = code.width() + 8;
        const qreal module = qreal(drawn.width()) / modules;
        int wrong = 0;
        for (int down = 0; down < modules; ++down)
            for (int across = 0; across < modules; ++across) {
                const int x = across - 4;
                const int y = down - 4;
                const bool dark = x >= 0 && y >= 0 && x < code.width() && y < code.width() && code.dark(x, y);
                const QPoint middle(drawn.left() + int((across + 0.5) * module),
                                    drawn.top() + int((down + 0.5) * module));
                wrong += (image.pixel(middle) == qRgb(0, 0, 0)) != dark;
            }
        EXPECT_EQ(wrong, 0) << c.what;
    }
}

TEST(HallQrCode, TextTooLongForACodeDrawsNothing) {
    EXPECT_FALSE(hall::QrCode(QStringLiteral("http://192.168.1.5:8080/?room=4821&имя=Маша")).empty());
    const hall::QrCode code(QString(3000, QLatin1Char('x')));
    EXPECT_TRUE(code.empty());
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    code.paint(painter, QRectF(0, 0, 100, 100));
    QImage untouched(image.size(), image.format());
    untouched.fill(Qt::magenta);
    EXPECT_TRUE(image == untouched);
}

QWidget* hallWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == QStringLiteral("Бранновик — игра с залом"))
            return window;
    return nullptr;
}

TEST(HallWindow, ShowsTheRoomsLatestViewAndRepaintsOnlyWhenItChanged) {
    std::shared_ptr<const HallView> published;
    const HallScreenContent start = joinable({});
    kit::Form game({.name = "Form1", .caption = "game", .clientSize = {777, 570}});
    hall::HallWindow window(
        start, [&] { return published; }, game);
    EXPECT_FALSE(window.refresh()) << "nothing published yet";
    QWidget* shown = hallWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->size(), kWindow);

    published = std::make_shared<const HallView>(HallView{.phones = 3});
    EXPECT_TRUE(window.refresh());
    EXPECT_FALSE(window.refresh()) << "the same view";
    published = std::make_shared<const HallView>(HallView{.phones = 3});
    EXPECT_FALSE(window.refresh()) << "an equal view published anew";
    EXPECT_TRUE(shown->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
                render(joinable({.phones = 3}), kWindow).convertToFormat(QImage::Format_RGB32))
        << "the window shows the latest view";
}

// Full screen, the strip stands right of the scene, which moves left and
// leaves it a quarter of the screen; in a window it has its own again.
TEST(HallWindow, FollowsTheGameIntoFullScreenAndOut) {
    testing_support::GamePlay play({.shown = true});
    play.present(1);
    auto published = std::make_shared<const HallView>(HallView{.phones = 7, .votingOpen = true, .voted = 2});
    hall::HallWindow window(
        joinable({}), [&] { return published; }, play.form.form);
    window.refresh();
    ASSERT_NE(hallWindow(), nullptr);

    play.form.form.setFullScreen(true);
    window.refresh();
    EXPECT_EQ(hallWindow(), nullptr);
    EXPECT_EQ(testing_support::compareWithGolden(play.form.form.render(QSize(1920, 1080)),
                                                 QStringLiteral("hall-beside-question-1-1920x1080")),
              QString());

    play.form.form.setFullScreen(false);
    window.refresh();
    EXPECT_NE(hallWindow(), nullptr);
}

} // namespace
