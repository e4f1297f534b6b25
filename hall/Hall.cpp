#include "hall/Hall.h"

#include "hall/GameWatch.h"
#include "hall/HallWindow.h"
#include "hall/net/DefaultAddress.h"
#include "hall/net/HallServer.h"
#include "ui/TForm1.h"

#include <random>

namespace hall {

namespace {

// Listening on every interface, the page is still reached at the default route's address.
constexpr char kEveryInterface[] = "0.0.0.0";

// The run's secrets come from the system, never from the game's own random
// numbers, which decide the questions drawn.
QString newRoomCode() {
    std::random_device system;
    return QStringLiteral("%1").arg(std::uniform_int_distribution<int>(0, 9999)(system), 4, 10,
                                    QLatin1Char('0'));
}

std::string newToken() {
    std::random_device system;
    std::string token;
    for (int word = 0; word < 4; ++word)
        token += QStringLiteral("%1").arg(system(), 8, 16, QLatin1Char('0')).toStdString();
    return token;
}

} // namespace

Hall::Hall() = default;

Hall::~Hall() = default;

std::variant<std::unique_ptr<Hall>, QString> Hall::open(const HallSettings& settings) {
    std::unique_ptr<Hall> hall(new Hall);
    const std::optional<std::string> routed = defaultAddress();
    const std::string address =
        settings.address.isEmpty() ? routed.value_or(std::string()) : settings.address.toStdString();
    if (address.empty())
        return hall;
    const QString code = newRoomCode();
    auto started =
        HallServer::start({address, settings.port}, std::make_unique<HallRules>(code, newToken), hall->feed_);
    if (auto* reason = std::get_if<QString>(&started))
        return *reason;
    hall->server_ = std::move(std::get<std::unique_ptr<HallServer>>(started));
    const std::string reached = address == kEveryInterface ? routed.value_or("127.0.0.1") : address;
    hall->content_.shownAddress =
        QStringLiteral("http://%1:%2").arg(QString::fromStdString(reached)).arg(hall->server_->port());
    hall->content_.pageAddress = hall->content_.shownAddress + QStringLiteral("/?room=") + code;
    hall->content_.roomCode = code;
    return hall;
}

std::unique_ptr<Hall::OnScreen> Hall::show(ui::TForm1& form, const game::GameState& state) {
    auto shown = std::make_unique<OnScreen>();
    if (server_)
        shown->watch = std::make_unique<GameWatch>(form, state, feed_);
    HallServer* server = server_.get();
    shown->window = std::make_unique<HallWindow>(
        content_, [server]() -> std::shared_ptr<const HallView> { return server ? server->view() : nullptr; },
        form.form);
    return shown;
}

Hall::OnScreen::~OnScreen() = default;

} // namespace hall
