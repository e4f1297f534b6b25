#include "hall/net/Hub.h"

#include "hall/net/PhoneSession.h"

#include <chrono>

namespace hall {

namespace {

Millis now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

Hub::Hub(std::unique_ptr<HallRules> rules)
    : rules_(std::move(rules)), view_(std::make_shared<const HallView>(rules_->view(now()))) {}

ConnectionId Hub::opened(std::weak_ptr<PhoneSession> session, const std::string& address) {
    const ConnectionId connection = ++lastConnection_;
    phones_.emplace(connection, std::move(session));
    rules_->connected(connection, address, now());
    publish();
    return connection;
}

void Hub::received(ConnectionId connection, std::string_view text) {
    rules_->received(connection, text, now(), *this);
    publish();
}

void Hub::closed(ConnectionId connection) {
    phones_.erase(connection);
    rules_->disconnected(connection, now());
    publish();
}

void Hub::tick() {
    rules_->tick(now(), *this);
    publish();
}

void Hub::apply(const GameEvent& event) {
    rules_->apply(event, now(), *this);
    publish();
}

void Hub::send(ConnectionId to, std::string text) {
    const auto found = phones_.find(to);
    if (found == phones_.end())
        return;
    if (const std::shared_ptr<PhoneSession> session = found->second.lock())
        session->send(std::move(text));
}

void Hub::close(ConnectionId connection) {
    const auto found = phones_.find(connection);
    if (found == phones_.end())
        return;
    if (const std::shared_ptr<PhoneSession> session = found->second.lock())
        session->closeAfterQueued();
}

void Hub::publish() {
    HallView latest = rules_->view(now());
    if (latest != *view_.load())
        view_.store(std::make_shared<const HallView>(std::move(latest)));
}

} // namespace hall
