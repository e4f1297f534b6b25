#include "hall/net/Hub.h"

#include "hall/net/PhoneSession.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace hall {

namespace {

Millis now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// For the load benchmark (tools/hall-load), with BRANNOVIK_HALL_TRACE set: the
// room code, each question as this thread takes it and each change of the
// count of votes, on standard error, stamped on the clock the phones read.
const bool kTracing = std::getenv("BRANNOVIK_HALL_TRACE") != nullptr;

// `realtime` as seconds with nanoseconds, as the phones write their instants.
std::string seconds(std::int64_t realtime) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%09lld", static_cast<long long>(realtime / 1'000'000'000),
                  static_cast<long long>(realtime % 1'000'000'000));
    return text;
}

// This thread's CPU time, in ns.
std::int64_t threadCpuNs() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return std::int64_t(used.tv_sec) * 1'000'000'000 + used.tv_nsec;
}

// Question `shown`, posted by the game, taken here at `takenAt` and handed to
// every phone's session by now, with the CPU time that took.
void traceShown(const QuestionShown& shown, std::int64_t takenAt, std::int64_t cpuNs) {
    std::fprintf(stderr, "hall shown %d %s %s %s %.3f\n", shown.number, seconds(shown.postedAtNs).c_str(),
                 seconds(takenAt).c_str(), seconds(realtimeNs()).c_str(), double(cpuNs) / 1e6);
}

void traceCounted(int voted) {
    std::fprintf(stderr, "hall counted %d %s\n", voted, seconds(realtimeNs()).c_str());
}

} // namespace

Hub::Hub(std::unique_ptr<HallRules> rules, std::function<void(int)> allVotedToGame)
    : rules_(std::move(rules)), allVotedToGame_(std::move(allVotedToGame)),
      view_(std::make_shared<const HallView>(rules_->view(now()))) {
    if (kTracing)
        std::fprintf(stderr, "hall room %s\n", qPrintable(rules_->roomCode()));
}

ConnectionId Hub::opened(std::weak_ptr<PhoneSession> session, const std::string& address) {
    const ConnectionId connection = ++lastConnection_;
    phones_.emplace(connection, std::move(session));
    rules_->connected(connection, address, now());
    publish();
    return connection;
}

void Hub::received(ConnectionId connection, std::string_view text) {
    rules_->received(connection, text, now(), *this);
    tellIfJoined(connection);
    publish();
}

void Hub::controlFrame(ConnectionId connection) {
    rules_->controlFrame(connection, now(), *this);
}

void Hub::closed(ConnectionId connection, bool left) {
    phones_.erase(connection);
    rules_->disconnected(connection, now(), *this, left);
    publish();
}

void Hub::tick() {
    rules_->tick(now(), *this);
    // A join the rules held may have gone through.
    for (const auto& [connection, session] : phones_)
        tellIfJoined(connection);
    publish();
}

void Hub::apply(const GameEvent& event) {
    const auto* traced = kTracing ? std::get_if<QuestionShown>(&event) : nullptr;
    const std::int64_t takenAt = traced ? realtimeNs() : 0;
    const std::int64_t cpuBefore = traced ? threadCpuNs() : 0;
    rules_->apply(event, now(), *this);
    publish();
    if (traced)
        traceShown(*traced, takenAt, threadCpuNs() - cpuBefore);
}

void Hub::send(ConnectionId to, std::string text) {
    if (const std::shared_ptr<PhoneSession> phone = session(to))
        phone->send(std::move(text));
}

void Hub::close(ConnectionId connection) {
    if (const std::shared_ptr<PhoneSession> phone = session(connection))
        phone->closeAfterQueued();
}

void Hub::allVoted(int round) {
    if (allVotedToGame_)
        allVotedToGame_(round);
}

void Hub::tellIfJoined(ConnectionId connection) {
    if (rules_->joined(connection))
        if (const std::shared_ptr<PhoneSession> phone = session(connection))
            phone->joined();
}

std::shared_ptr<PhoneSession> Hub::session(ConnectionId connection) const {
    const auto found = phones_.find(connection);
    return found == phones_.end() ? nullptr : found->second.lock();
}

void Hub::publish() {
    HallView latest = rules_->view(now());
    const std::shared_ptr<const HallView> published = view_.load();
    if (latest == *published)
        return;
    const int voted = latest.voted;
    view_.store(std::make_shared<const HallView>(std::move(latest)));
    if (kTracing && voted != published->voted)
        traceCounted(voted);
}

} // namespace hall
