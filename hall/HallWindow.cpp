#include "hall/HallWindow.h"

#include "kit/Form.h"

#include <QPainter>

namespace hall {

namespace {

// How often the strip reads the room's view: quick enough for a count that
// follows the votes as they come, rare enough to cost nothing.
constexpr int kPollIntervalMs = 250;

} // namespace

HallWindow::HallWindow(HallScreenContent content, LatestView latestView, kit::Form& game)
    : content_(std::move(content)), latestView_(std::move(latestView)), game_(game),
      panel_({.caption = QStringLiteral("Бранновик — игра с залом"),
              .clientSize = {420, 700},
              .minimumSize = {300, 500}}) {
    const auto paint = [this](QPainter& painter, QRectF area) { paintHall(painter, area, content_); };
    panel_.setPainter([paint](QPainter& painter, QSize size) { paint(painter, QRectF(QPointF(), size)); });
    game_.setSidePanel([paint](QPainter& painter, QRect area) { paint(painter, area); });
    // The first look comes once the loop runs, when the game's window has its place.
    gameFullScreen_ = !game_.fullScreen();
    QTimer::singleShot(0, &poll_, [this] { refresh(); });
    poll_.setInterval(kPollIntervalMs);
    QObject::connect(&poll_, &QTimer::timeout, [this] { refresh(); });
    poll_.start();
}

HallWindow::~HallWindow() {
    game_.setSidePanel(nullptr);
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
    const std::shared_ptr<const HallView> latest = latestView_();
    if (!latest || *latest == content_.view)
        return false;
    content_.view = *latest;
    panel_.update();
    game_.updateSidePanel();
    return true;
}

} // namespace hall
