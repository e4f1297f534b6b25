// What the big screen shows of the hall: the strip in each of the room's
// moments at the sizes it is made for, its QR code crisp at any scale and
// never smaller for the rows below it, the room code in two halves and, once,
// that someone is guessing it; the board, legible from the back of a
// classroom at any size; the hall's window following the room's view.
#include "hall/HallScreen.h"
#include "hall/HallBoard.h"
#include "hall/HallText.h"
#include "hall/HallWindow.h"
#include "hall/QrCode.h"
#include "kit/Form.h"
#include "support/GamePlay.h"
#include "support/Golden.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using hall::HallScreenContent;
using hall::HallView;
using hall::VoteMoment;

const QString kPageAddress = QStringLiteral("http://192.168.1.5:8080/?key=3f9c0a7d51e2b846");
const QSize kWindow(420, 700);
const QSize kStrip(400, 1080);
// What the game's form leaves the strip beside its scene on a 1024 x 768 screen.
const QSize kNarrowStrip(256, 768);

HallScreenContent joinable(HallView view, VoteMoment moment = VoteMoment::None) {
    return {kPageAddress, QStringLiteral("http://192.168.1.5:8080"), QStringLiteral("482913"),
            std::move(view), moment};
}

HallScreenContent open(int secondsLeft, bool contestantWaiting) {
    HallScreenContent content = joinable({.phones = 27, .voted = 14}, VoteMoment::Open);
    content.secondsLeft = secondsLeft;
    content.contestantWaiting = contestantWaiting;
    return content;
}

HallView verdict() {
    return {.phones = 45, .showingVote = true, .votes = {12, 3, 30, 0}, .rightAnswer = 3};
}

// The strip in each moment, by the name its golden images take.
struct Moment {
    const char* name;
    HallScreenContent content;
};

std::vector<Moment> moments() {
    return {
        {"joining", joinable({.phones = 3})},
        {"open-countdown", open(12, false)},
        {"open-waiting", open(7, true)},
        {"closed", joinable({.phones = 27, .voted = 25}, VoteMoment::Closed)},
        {"results", joinable(verdict(), VoteMoment::Results)},
    };
}

// The same moment while someone is guessing the code.
HallScreenContent guessing(HallScreenContent content) {
    content.view.guessingCode = true;
    return content;
}

// Every moment, as is and while someone is guessing the code.
std::vector<Moment> everyMoment() {
    std::vector<Moment> every = moments();
    for (const Moment& moment : moments())
        every.push_back({moment.name, guessing(moment.content)});
    return every;
}

// What `paint` draws over an area of `size`, on magenta that shows what it left.
template <typename Paint> QImage painted(QSize size, Paint paint) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(), size));
    return image;
}

QImage render(const HallScreenContent& content, QSize size) {
    return painted(size, [&](QPainter& painter, QRectF area) { hall::paintHall(painter, area, content); });
}

QImage renderBoard(const HallView& view, QSize size) {
    return painted(size, [&](QPainter& painter, QRectF area) { hall::paintBoard(painter, area, view); });
}

QString goldenName(const char* what, QSize size) {
    return QStringLiteral("hall-%1-%2x%3").arg(QLatin1String(what)).arg(size.width()).arg(size.height());
}

// Eleven lines, best first: the board shows ten. Names are anyone's text.
HallView board() {
    HallView view{.phones = 12};
    view.board = {{QStringLiteral("Константин Константинопольский-Старший"), 1250, 250},
                  {QStringLiteral("<b>Ира</b>"), 902, 0},
                  {QStringLiteral("Tom & Jerry"), 641, 41},
                  {QStringLiteral("Маша"), 300, 300},
                  {QStringLiteral("Маша 2"), 124, 4},
                  {QStringLiteral("Петя"), 112, 0},
                  {QStringLiteral("Оля"), 40, 40},
                  {QStringLiteral("Дима"), 21, 21},
                  {QStringLiteral("Лёша"), 11, 0},
                  {QStringLiteral("Вика"), 1, 1},
                  {QStringLiteral("Одиннадцатый"), 1, 1}};
    return view;
}

TEST(HallScreen, LooksAsDesignedInEachMoment) {
    for (const Moment& moment : moments())
        for (const QSize size : {kWindow, kStrip, kNarrowStrip})
            EXPECT_EQ(testing_support::compareWithGolden(render(moment.content, size),
                                                         goldenName(moment.name, size)),
                      QString());
    EXPECT_EQ(testing_support::compareWithGolden(render({.view = {.phones = 0}}, kWindow),
                                                 goldenName("no-network", kWindow)),
              QString());
    // The room's vote beside the full-screen scene, the notice of the guessing in the total's place.
    const HallScreenContent guessedResults = guessing(joinable(verdict(), VoteMoment::Results));
    EXPECT_EQ(testing_support::compareWithGolden(render(guessedResults, kStrip),
                                                 goldenName("guessing-results", kStrip)),
              QString());
}

// The board is drawn over the whole screen or window, never in the strip;
// results wait for the room's vote showing that voting closed.
TEST(HallScreen, DrawsTheSameAsAnotherMoment) {
    HallScreenContent boardShown = joinable(board());
    boardShown.boardShown = true;
    const HallView waitingForVote{.phones = 27, .voted = 25};
    const struct {
        const char* what;
        HallScreenContent content;
        HallScreenContent sameAs;
    } cases[] = {
        {"the board shown", boardShown, joinable({.phones = 12})},
        {"results before the vote is in", joinable(waitingForVote, VoteMoment::Results),
         joinable(waitingForVote, VoteMoment::Closed)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(render(c.content, kWindow) == render(c.sameAs, kWindow)) << c.what;
}

TEST(HallScreen, DrawsOnlyInItsAreaWhereverItLies) {
    const auto drawnBeside = [](const std::function<void(QPainter&, QRect)>& paint, const QImage& alone) {
        QImage beside(QSize(1920, 1080), QImage::Format_ARGB32_Premultiplied);
        beside.fill(Qt::magenta);
        const QRect area(QPoint(1520, 0), alone.size());
        {
            QPainter painter(&beside);
            paint(painter, area);
        }
        EXPECT_TRUE(beside.copy(area) == alone) << "drawn differently beside a scene";
        QPainter(&beside).fillRect(area, Qt::magenta);
        QImage untouched(beside.size(), beside.format());
        untouched.fill(Qt::magenta);
        EXPECT_TRUE(beside == untouched) << "drawn outside its area";
    };
    const HallScreenContent results = joinable(verdict(), VoteMoment::Results);
    drawnBeside([&](QPainter& painter, QRect area) { hall::paintHall(painter, area, results); },
                render(results, kStrip));
    drawnBeside([](QPainter& painter, QRect area) { hall::paintBoard(painter, area, board()); },
                renderBoard(board(), kStrip));
}

// The longest run of white pixels along a row: the QR code's quiet zone.
int widestWhiteRun(const QImage& image) {
    int widest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0, run = 0; x < image.width(); ++x) {
            run = image.pixel(x, y) == qRgb(255, 255, 255) ? run + 1 : 0;
            widest = std::max(widest, run);
        }
    return widest;
}

// Phones read the code from across the room: whatever the moment, it is
// never smaller than before the moments had rows of their own below it.
TEST(HallScreen, TheQrCodeKeepsItsSizeInEveryMoment) {
    const struct {
        const char* where;
        QSize size;
        bool besideScene; // the strip the form leaves right of its full-screen scene on a screen this size
        int leastSide;
    } cases[] = {
        {"the hall's window", kWindow, false, 380},
        {"a strip 400 x 1080", kStrip, false, 365},
        {"beside the scene on a 1920 x 1080 screen", {1920, 1080}, true, 440},
        {"beside the scene on a 1024 x 768 screen", {1024, 768}, true, 234},
    };
    for (const auto& c : cases)
        for (const Moment& moment : everyMoment()) {
            QImage drawn;
            if (c.besideScene) {
                kit::Form form({.name = "Form1", .caption = "game", .clientSize = {777, 570}});
                form.setSidePanel(
                    [&](QPainter& painter, QRect strip) { hall::paintHall(painter, strip, moment.content); });
                drawn = form.render(c.size);
            } else {
                drawn = render(moment.content, c.size);
            }
            EXPECT_GE(widestWhiteRun(drawn), c.leastSide)
                << c.where << ", " << moment.name << (moment.content.view.guessingCode ? ", guessing" : "");
        }
}

// The texts a painter drew, as its paint engine is given them.
struct DrawnText {
    QString text;
    int pixelSize;
    QRectF box; // from the line's top to its bottom, as wide as the text
};

// A paint device that draws nothing and keeps the texts drawn on it.
class TextRecorder final : public QPaintDevice {
  public:
    explicit TextRecorder(QSize size) : size_(size) {}
    const std::vector<DrawnText>& texts() const { return engine_.texts; }
    QPaintEngine* paintEngine() const override { return &engine_; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 96; // dots an inch; nothing else is asked for drawing text
        }
    }

  private:
    struct Engine final : QPaintEngine {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            texts.push_back(
                {item.text(), item.font().pixelSize(),
                 QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent())});
        }
        Type type() const override { return User; }

        std::vector<DrawnText> texts;
    };

    mutable Engine engine_;
    QSize size_;
};

template <typename Paint> std::vector<DrawnText> textsDrawn(Paint paint) {
    TextRecorder recorder(QSize(2000, 2000));
    {
        QPainter painter(&recorder);
        paint(painter);
    }
    return recorder.texts();
}

std::vector<DrawnText> boardTexts(const HallView& view, QRectF area) {
    return textsDrawn([&](QPainter& painter) { hall::paintBoard(painter, area, view); });
}

std::vector<DrawnText> stripTexts(const HallScreenContent& content, QRectF area) {
    return textsDrawn([&](QPainter& painter) { hall::paintHall(painter, area, content); });
}

QStringList textsOf(const std::vector<DrawnText>& drawn) {
    QStringList texts;
    for (const DrawnText& text : drawn)
        texts << text.text;
    return texts;
}

// The lines drawn: the engine is given a line run by run (Cyrillic, Latin,
// punctuation), each run beginning where the last one ended.
QStringList linesOf(const std::vector<DrawnText>& drawn) {
    QStringList lines;
    const DrawnText* last = nullptr;
    for (const DrawnText& text : drawn) {
        if (last && text.pixelSize == last->pixelSize && std::abs(text.box.top() - last->box.top()) < 0.5 &&
            std::abs(text.box.left() - last->box.right()) < 0.5)
            lines.back() += text.text;
        else
            lines << text.text;
        last = &text;
    }
    return lines;
}

// The room code is read aloud and typed in two halves; any other shape of
// code, which the hall never makes, is shown as it is.
TEST(HallScreen, WritesTheRoomCodeInTwoHalves) {
    EXPECT_EQ(hall::spacedRoomCode(QStringLiteral("482913")), QStringLiteral("482 913"));
    EXPECT_EQ(hall::spacedRoomCode(QStringLiteral("000100")), QStringLiteral("000 100"));
    EXPECT_EQ(hall::spacedRoomCode(QStringLiteral("4821")), QStringLiteral("4821"));
    EXPECT_EQ(hall::spacedRoomCode(QString()), QString());
    const QStringList texts = linesOf(stripTexts(joinable({.phones = 3}), QRectF(QPointF(), kStrip)));
    EXPECT_TRUE(texts.contains(QStringLiteral("482 913"))) << texts.join(" | ").toStdString();
}

// While the room's budget of wrong codes is spent, the strip says so once, in
// every moment and at every size, whole, inside the strip and clear of its
// other texts, in the room's vote in place of its total; otherwise it says
// nothing of it.
TEST(HallScreen, SaysOnceThatSomeoneIsGuessingTheCode) {
    const QStringList message{QStringLiteral("кто-то подбирает код —"), QStringLiteral("входите по QR-коду")};
    for (const QSize size : {kWindow, kStrip, kNarrowStrip, QSize(300, 500), QSize(440, 1400)})
        for (const Moment& moment : everyMoment()) {
            const QRectF area(QPointF(10, 20), size);
            const std::vector<DrawnText> drawn = stripTexts(moment.content, area);
            const QStringList texts = linesOf(drawn);
            const bool guessingCode = moment.content.view.guessingCode;
            const std::string what = QStringLiteral("%1%2 in %3 x %4: %5")
                                         .arg(QLatin1String(moment.name))
                                         .arg(guessingCode ? QStringLiteral(", guessing") : QString())
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(texts.join(QStringLiteral(" | ")))
                                         .toStdString();
            for (const QString& line : message)
                EXPECT_EQ(texts.count(line), guessingCode ? 1 : 0) << what;
            const bool voteShown = moment.content.moment == VoteMoment::Results;
            EXPECT_EQ(texts.contains(QStringLiteral("Голосов: 45")), voteShown && !guessingCode) << what;
            for (auto text = drawn.begin(); text != drawn.end(); ++text) {
                EXPECT_TRUE(area.contains(text->box)) << text->text.toStdString() << " in " << what;
                for (auto other = std::next(text); other != drawn.end(); ++other)
                    EXPECT_FALSE(text->box.intersects(other->box))
                        << text->text.toStdString() << " over " << other->text.toStdString() << " in "
                        << what;
            }
        }
}

TEST(HallBoard, LooksAsDesignedFullScreenAndInTheWindow) {
    for (const QSize size : {QSize(1920, 1080), QSize(1024, 768), kWindow})
        EXPECT_EQ(testing_support::compareWithGolden(renderBoard(board(), size), goldenName("board", size)),
                  QString());
}

// Read from the back of a classroom: no text smaller than a 27th of the
// height, whatever the area's shape (the hall's window goes down to 300 x
// 500), every one whole inside the area and clear of the others.
TEST(HallBoard, EveryTextIsLargeInsideTheAreaAndClearOfTheOthers) {
    const QRectF areas[] = {{0, 0, 1920, 1080}, {0, 0, 1024, 768}, {30, 40, 420, 700},
                            {0, 0, 300, 500},   {0, 0, 300, 1400}, {0, 0, 1600, 400}};
    for (const QRectF& area : areas)
        for (const HallView& view : {board(), HallView{}}) {
            const std::vector<DrawnText> drawn = boardTexts(view, area);
            ASSERT_FALSE(drawn.empty());
            for (auto text = drawn.begin(); text != drawn.end(); ++text) {
                const std::string what = QStringLiteral("%1 in %2 x %3")
                                             .arg(text->text)
                                             .arg(area.width())
                                             .arg(area.height())
                                             .toStdString();
                EXPECT_GE(text->pixelSize, area.height() / 27) << what;
                EXPECT_TRUE(area.contains(text->box)) << what;
                for (auto other = std::next(text); other != drawn.end(); ++other)
                    EXPECT_FALSE(text->box.intersects(other->box))
                        << what << " over " << other->text.toStdString();
            }
        }
}

TEST(HallBoard, TellsThePointsInWords) {
    const struct {
        int points;
        int gamePoints;
        const char* inWords;
        const char* gameInWords;
    } cases[] = {
        {1, 1, "1 очко", "+1 за эту игру"},        {2, 0, "2 очка", "0 за эту игру"},
        {4, 0, "4 очка", "0 за эту игру"},         {5, 0, "5 очков", "0 за эту игру"},
        {11, 0, "11 очков", "0 за эту игру"},      {12, 0, "12 очков", "0 за эту игру"},
        {14, 0, "14 очков", "0 за эту игру"},      {21, 0, "21 очко", "0 за эту игру"},
        {22, 0, "22 очка", "0 за эту игру"},       {0, 0, "0 очков", "0 за эту игру"},
        {111, 11, "111 очков", "+11 за эту игру"}, {1001, 300, "1001 очко", "+300 за эту игру"},
    };
    for (const auto& c : cases) {
        HallView view;
        view.board = {{QStringLiteral("Маша"), c.points, c.gamePoints}};
        const QStringList texts = textsOf(boardTexts(view, QRectF(0, 0, 1920, 1080)));
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.inWords))) << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.gameInWords))) << texts.join(" | ").toStdString();
    }
}

TEST(HallBoard, WithNobodyOnItSaysSo) {
    EXPECT_EQ(textsOf(boardTexts(HallView{}, QRectF(0, 0, 1024, 768))),
              QStringList({QStringLiteral("Таблица лидеров"), QStringLiteral("Пока никто не набрал очков")}));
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
    EXPECT_FALSE(
        hall::QrCode(QStringLiteral("http://192.168.1.5:8080/?key=3f9c0a7d51e2b846&имя=Маша")).empty());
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
        start, [&] { return published; }, [](HallScreenContent&) {}, game);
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
    auto published = std::make_shared<const HallView>(HallView{.phones = 7, .voted = 2});
    hall::HallWindow window(
        joinable({}), [&] { return published; },
        [](HallScreenContent& content) { content.moment = VoteMoment::Open; }, play.form.form);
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

// After a game the board covers the whole full screen, scene and strip, and
// the hall's window in a window, until the game's side takes it away.
TEST(HallWindow, TheBoardCoversTheFullScreenAndFillsTheWindowWhileItIsShown) {
    testing_support::GamePlay play({.shown = true});
    play.present(1);
    const auto published = std::make_shared<const HallView>(board());
    bool boardShown = false;
    hall::HallWindow window(
        joinable({}), [&] { return published; },
        [&](HallScreenContent& content) { content.boardShown = boardShown; }, play.form.form);
    const auto rgb = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
    window.refresh();
    boardShown = true;
    EXPECT_TRUE(window.refresh());
    ASSERT_NE(hallWindow(), nullptr);
    EXPECT_TRUE(rgb(hallWindow()->grab().toImage()) == rgb(renderBoard(board(), kWindow)))
        << "the board in the hall's window";

    const QSize screen(1920, 1080);
    play.form.form.setFullScreen(true);
    window.refresh();
    EXPECT_TRUE(rgb(play.form.form.render(screen)) == rgb(renderBoard(board(), screen)))
        << "the board over the whole full screen";

    boardShown = false;
    EXPECT_TRUE(window.refresh());
    EXPECT_TRUE(rgb(play.form.form.render(screen)) != rgb(renderBoard(board(), screen)))
        << "the board is gone";
    EXPECT_EQ(hallWindow(), nullptr) << "full screen, the hall's window stays hidden";
}

} // namespace
