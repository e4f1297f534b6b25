#include "hall/Hall.h"

#include "game/Game.h"
#include "hall/HallWindow.h"
#include "hall/RoomVote.h"
#include "hall/net/DefaultAddress.h"
#include "hall/net/HallServer.h"
#include "kit/Application.h"
#include "kit/Clock.h"
#include "kit/Form.h"
#include "ui/TForm1.h"

#include <QCoreApplication>
#include <random>

namespace hall {

namespace {

// Listening on every interface, the page is still reached at the default route's address.
constexpr char kEveryInterface[] = "0.0.0.0";

// The keys that take the board off the full screen; they do nothing in the game.
const kit::Shortcut kBoardKeys[] = {{Qt::Key_Space}, {Qt::Key_Return}, {Qt::Key_Enter}};

// The run's secrets come from the system, never from the game's own random
// numbers, which decide the questions drawn.
QString newRoomCode() {
    std::random_device system;
    return QStringLiteral("%1").arg(std::uniform_int_distribution<int>(0, 999'999)(system), 6, 10,
                                    QLatin1Char('0'));
}

// `words` random 32-bit words as hex digits.
QString randomHex(int words) {
    std::random_device system;
    QString hex;
    for (int word = 0; word < words; ++word)
        hex += QStringLiteral("%1").arg(system(), 8, 16, QLatin1Char('0'));
    return hex;
}

// The QR code's key has 64 bits: never guessed, so a phone that brings it is
// never slowed. A phone's token has 128.
QString newJoinKey() {
    return randomHex(2);
}

std::string newToken() {
    return randomHex(4).toStdString();
}

} // namespace

// The vote the network's word that every phone has voted goes to, once the
// game is on screen. Read on the game's thread alone.
struct Hall::VoteLink {
    std::weak_ptr<RoomVote> vote;
};

Hall::Hall() : link_(std::make_shared<VoteLink>()) {}

Hall::~Hall() = default;

std::variant<std::unique_ptr<Hall>, QString> Hall::open(const HallSettings& settings) {
    std::unique_ptr<Hall> hall(new Hall);
    hall->voteMs_ = settings.voteSeconds * 1000;
    const std::optional<std::string> routed = defaultAddress();
    const std::string address =
        settings.address.isEmpty() ? routed.value_or(std::string()) : settings.address.toStdString();
    if (address.empty())
        return hall;
    const RoomKeys keys{newRoomCode(), newJoinKey()};
    // A queued call into the game's loop: the network's thread never waits for the game.
    auto allVoted = [link = hall->link_](int round) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [link, round] {
                if (const std::shared_ptr<RoomVote> vote = link->vote.lock())
                    vote->allVoted(round);
            },
            Qt::QueuedConnection);
    };
    auto started = HallServer::start({address, settings.port}, std::make_unique<HallRules>(keys, newToken),
                                     std::move(allVoted));
    if (auto* reason = std::get_if<QString>(&started))
        return *reason;
    hall->server_ = std::move(std::get<std::unique_ptr<HallServer>>(started));
    const std::string reached = address == kEveryInterface ? routed.value_or("127.0.0.1") : address;
    hall->content_.shownAddress =
        QStringLiteral("http://%1:%2").arg(QString::fromStdString(reached)).arg(hall->server_->port());
    hall->content_.pageAddress = hall->content_.shownAddress + QStringLiteral("/?key=") + keys.joinKey;
    hall->content_.roomCode = keys.code;
    return hall;
}

std::unique_ptr<Hall::OnScreen> Hall::show(ui::TForm1& form, game::Game& game) {
    HallServer* server = server_.get();
    auto shown = std::make_unique<OnScreen>(game);
    OnScreen* screen = shown.get();
    shown->vote =
        std::make_shared<RoomVote>(voteMs_, RoomVote::Room{.post =
                                                               [server](GameEvent event) {
                                                                   if (server)
                                                                       server->post(std::move(event));
                                                               },
                                                           .phonesInPlay =
                                                               [server] {
                                                                   const auto view =
                                                                       server ? server->view() : nullptr;
                                                                   return view ? view->phones : 0;
                                                               },
                                                           .changed =
                                                               [screen] {
                                                                   if (screen->window)
                                                                       screen->window->refresh();
                                                               }});
    RoomVote* vote = shown->vote.get();
    link_->vote = shown->vote;
    shown->window = std::make_unique<HallWindow>(
        content_, [server]() -> std::shared_ptr<const HallView> { return server ? server->view() : nullptr; },
        [vote](HallScreenContent& content) {
            vote->describe(content, kit::Application::current().clock().now());
        },
        form.form);
    for (const kit::Shortcut& key : kBoardKeys) {
        kit::MenuItem& item = form.form.add({.name = QStringLiteral("HideBoard"), .shortcut = key});
        item.setOnClick([vote] { vote->hideBoard(); });
        shown->boardKeys.push_back(&item);
    }
    game.addListener(*vote);
    game.setAnswerHold(vote);
    return shown;
}

Hall::OnScreen::OnScreen(game::Game& game) : game(game) {}

Hall::OnScreen::~OnScreen() {
    for (kit::MenuItem* key : boardKeys)
        key->setOnClick(nullptr);
    if (vote) {
        game.setAnswerHold(nullptr);
        game.removeListener(*vote);
    }
}

} // namespace hall
