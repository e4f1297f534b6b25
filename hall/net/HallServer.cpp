/*
 * Runs the hall's network on a thread of its own around one event loop. start() opens the port on
 * the caller's thread and queues the first accept and tick; only then does the constructor start
 * the thread that runs the loop. From there accept() and tick() each queue their own successor,
 * and the game's events reach the hub through post(), as handlers on that same loop. The address
 * and port are set before the thread starts and not changed afterwards, so they are read without a
 * lock.
 */
#include "hall/net/HallServer.h"

#include "hall/net/AddressPlaces.h"
#include "hall/net/ConnectionSlot.h"
#include "hall/net/HttpSession.h"
#include "hall/net/Hub.h"
#include "hall/net/NetLimits.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>

namespace hall {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

constexpr std::chrono::milliseconds kTickEvery{250};
// After a failed accept (out of descriptors): a pause, not a busy loop.
constexpr std::chrono::milliseconds kAcceptRetryAfter{100};

// Each step runs only if those before it succeeded, and the first error is the one returned.
// Closing after a failure lets the same acceptor be opened again for the next port, since opening
// one that is already open is itself an error.
error_code listen(tcp::acceptor& acceptor, const tcp::endpoint& at) {
    error_code error;
    acceptor.open(at.protocol(), error);
    if (!error)
        acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error)
        acceptor.bind(at, error);
    if (!error)
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        error_code ignored;
        acceptor.close(ignored);
    }
    return error;
}

QString listenFailure(error_code error, const std::string& address, int port) {
    // These two failures get a text of their own; the rest carry the system's message.
    if (error == asio::error::address_in_use)
        return QStringLiteral("порт %1 занят").arg(port);
    if (error == boost::system::errc::address_not_available)
        return QStringLiteral("адрес %1 недоступен").arg(QString::fromStdString(address));
    return QStringLiteral("порт %1 на адресе %2 не открыть: %3")
        .arg(port)
        .arg(QString::fromStdString(address), QString::fromStdString(error.message()));
}

} // namespace

// Members are destroyed in reverse order, so the timers and the acceptor go before the loop they
// are built on.
struct HallServer::Network {
    Network(std::unique_ptr<HallRules> rules, std::function<void(int)> allVotedToGame)
        : hub(std::move(rules), std::move(allVotedToGame)) {}

    void accept();
    void tick();

    // Sessions refer to the hub and their slots and places to the counts, so
    // these outlive the event loop, whose end destroys the sessions still open.
    Hub hub;
    int openConnections = 0;
    AddressPlaces places;
    // The hint of 1 tells Asio that a single thread will run the loop; the handlers therefore
    // never overlap and share the counts without locks.
    asio::io_context loop{1};
    tcp::acceptor acceptor{loop};
    asio::steady_timer acceptRetry{loop};
    asio::steady_timer ticker{loop};
    std::string address;
    int port = 0;
};

void HallServer::Network::accept() {
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
        if (error) {
            acceptRetry.expires_after(kAcceptRetryAfter);
            // A cancelled wait comes back with an error and must not start accepting again.
            acceptRetry.async_wait([this](error_code stopped) {
                if (!stopped)
                    accept();
            });
            return;
        }
        // Over a limit the connection is closed as it goes out of scope.
        if (openConnections < kOpenConnections) {
            // The port is left out, so connections from one address count together.
            const std::string from = socket.remote_endpoint(error).address().to_string();
            if (AddressPlaces::Place place = places.take(AddressPlaces::Kind::Http, from)) {
                socket.set_option(tcp::no_delay(true), error);
                // Nothing here keeps the pointer: the session lives on only through references
                // that start() leaves behind. The slot raises openConnections as it is built, and
                // the session's end lowers it again.
                std::make_shared<HttpSession>(std::move(socket), ConnectionSlot(openConnections),
                                              std::move(place), places, hub)
                    ->start();
            }
        }
        // Queued on refusal too; without it one refused connection would be the last one heard.
        accept();
    });
}

void HallServer::Network::tick() {
    ticker.expires_after(kTickEvery);
    ticker.async_wait([this](error_code error) {
        if (error)
            return;
        hub.tick();
        // Set again only after hub.tick() returns, so ticks cannot pile up: the gap is 250 ms plus
        // the time the work took.
        tick();
    });
}

std::variant<std::unique_ptr<HallServer>, QString>
HallServer::start(const ServerSettings& settings, std::unique_ptr<HallRules> rules,
                  std::function<void(int)> allVotedToGame) {
    error_code error;
    const asio::ip::address_v4 address = asio::ip::make_address_v4(settings.address, error);
    if (error)
        return QStringLiteral("адрес %1 — не IPv4-адрес").arg(QString::fromStdString(settings.address));
    // Checked before the casts to unsigned short below, where 70000 would silently turn into 4464.
    for (const int port : {settings.port, settings.firstPort, settings.lastPort})
        if (port < 0 || port > 65535)
            return QStringLiteral("порт %1 — не номер порта").arg(port);

    auto network = std::make_unique<Network>(std::move(rules), std::move(allVotedToGame));
    // A port of 0 means to search the range from firstPort to lastPort.
    if (settings.port != 0) {
        error = listen(network->acceptor, {address, static_cast<unsigned short>(settings.port)});
        if (error)
            return listenFailure(error, settings.address, settings.port);
    } else {
        int port = settings.firstPort;
        // Only a port in use moves the search on; success or another error ends it. With 8080 to
        // 8082 and 8080 taken, it stops at 8081; with all three taken, port ends at 8083, past the
        // range.
        for (; port <= settings.lastPort; ++port) {
            error = listen(network->acceptor, {address, static_cast<unsigned short>(port)});
            if (error != asio::error::address_in_use)
                break;
        }
        if (port > settings.lastPort)
            return QStringLiteral("порты %1–%2 заняты").arg(settings.firstPort).arg(settings.lastPort);
        if (error)
            return listenFailure(error, settings.address, port);
    }
    network->address = address.to_string();
    // Read back from the socket, as binding to port 0 lets the system choose the number.
    network->port = network->acceptor.local_endpoint().port();

    // Both must be queued before the thread starts, because run() returns at once when the loop
    // has no work.
    network->accept();
    network->tick();
    return std::unique_ptr<HallServer>(new HallServer(std::move(network)));
}

// The thread holds the loop's address, which stays the same because the Network lives on the heap
// and only its owner moves.
HallServer::HallServer(std::unique_ptr<Network> network)
    : network_(std::move(network)), thread_([loop = &network_->loop] { loop->run(); }) {}

HallServer::~HallServer() {
    // Stopped and joined before the members go, so no handler runs while the Network is destroyed.
    // Events still queued are dropped unapplied.
    network_->loop.stop();
    thread_.join();
}

void HallServer::post(GameEvent event) {
    // The event moves into the handler, so the caller need not keep it and does not wait for the
    // hub.
    asio::post(network_->loop, [hub = &network_->hub, event = std::move(event)] { hub->apply(event); });
}

int HallServer::port() const {
    return network_->port;
}

const std::string& HallServer::address() const {
    return network_->address;
}

std::shared_ptr<const HallView> HallServer::view() const {
    // Asks the hub directly on the caller's thread, without passing through the loop.
    return network_->hub.view();
}

} // namespace hall
