#include "hall/HallWindow.h"

#include "hall/HallBoard.h"
#include "kit/Form.h"

#include <QPainter>

namespace hall {

namespace {

// How often the strip reads the room's view: quick enough for a count that
// follows the votes as they come and a countdown that turns with each second,
// rare enough to cost nothing.
constexpr int kPollIntervalMs = 250;

bool sameOnScreen(const HallScreenContent& a, const HallScreenContent& b) {
    return a.view == b.view && a.moment == b.moment && a.secondsLeft == b.secondsLeft &&
           a.contestantWaiting == b.contestantWaiting && a.boardShown == b.boardShown;
}

} // namespace

HallWindow::HallWindow(HallScreenContent content, LatestView latestView, GameSide gameSide, kit::Form& game)
    : content_(std::move(content)), latestView_(std::move(latestView)), gameSide_(std::move(gameSide)),
      game_(game), panel_({.caption = QStringLiteral("Бранновик — игра с залом"),
                           .clientSize = {420, 700},
                           .minimumSize = {300, 500}}) {
    panel_.setPainter(
        [this](QPainter& painter, QSize size) { paintWindow(painter, QRectF(QPointF(), size)); });
    game_.setSidePanel([this](QPainter& painter, QRect area) { paintHall(painter, area, content_); });
    // The first look comes once the loop runs, when the game's window has its place.
    gameFullScreen_ = !game_.fullScreen();
    QTimer::singleShot(0, &poll_, [this] { refresh(); });
    poll_.setInterval(kPollIntervalMs);
    QObject::connect(&poll_, &QTimer::timeout, [this] { refresh(); });
    poll_.start();
}

HallWindow::~HallWindow() {
    if (covering_)
        game_.setCover(nullptr);
    game_.setSidePanel(nullptr);
}

void HallWindow::paintWindow(QPainter& painter, QRectF area) const {
    if (content_.boardShown)
        paintBoard(painter, area, content_.view);
    else
        paintHall(painter, area, content_);
}

bool HallWindow::refresh() {
    // Only when the game goes into full screen or out: a window the host
    // closed stays closed.
    if (game_.fullScreen() != gameFullScreen_) {
        gameFullScreen_ = game_.fullScreen();
        if (gameFullScreen_)
            panel_.close();
        else
            panel_.showBeside(game_);
    }
    HallScreenContent latest = content_;
    if (const std::shared_ptr<const HallView> view = latestView_())
        latest.view = *view;
    gameSide_(latest);
    const bool changed = !sameOnScreen(latest, content_);
    content_ = std::move(latest);
    if (content_.boardShown != covering_) {
        covering_ = content_.boardShown;
        game_.setCover(covering_
                           ? std::function<void(QPainter&, QRect)>([this](QPainter& painter, QRect area) {
                                 paintBoard(painter, area, content_.view);
                             })
                           : nullptr);
    }
    if (changed) {
        panel_.update();
        game_.updateSidePanel();
    }
    return changed;
}

} // namespace hall
