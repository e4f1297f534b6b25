// libFuzzer entry point: the bytes of phones talking to the hall's rules, one message a line, with
// the game's events, the passing of time and connections coming and going among them. The room
// code is "1234". Whatever the rules send must be one of the protocol's JSON messages, and only to a
// connection that is open.
//
// A line that starts with one of these bytes is not a message:
//   1 a question is shown (its vote timed when the next byte is odd)   2 the vote closes
//   3 the verdict (answer: the next byte % 4 + 1; the game ends when the byte after is odd)
//   4 time passes (the next byte's seconds) and the rules tick   5 a connection opens (its
//   address: the next byte)   6 the newest one closes (its page left when the next byte is odd)
//   7 a question begins   8 the board comes   9 a ping or pong on the newest connection.
#include "hall/rules/HallRules.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace {

// The connections as the server sees them: a close the rules ask for ends the connection.
struct CheckingOutbox final : hall::Outbox {
    std::set<hall::ConnectionId> open;
    std::set<hall::ConnectionId> closing;

    void send(hall::ConnectionId to, std::string text) override {
        const QJsonObject message = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
        if (!open.contains(to) || message.value("v").toInt() != 1 ||
            message.value("type").toString().isEmpty())
            __builtin_trap();
    }
    void close(hall::ConnectionId connection) override {
        if (!open.erase(connection))
            __builtin_trap();
        closing.insert(connection);
    }
    void allVoted(int round) override {
        if (round <= 0)
            __builtin_trap();
    }
};

unsigned char byteAfter(std::string_view line, std::size_t at) {
    return at < line.size() ? static_cast<unsigned char>(line[at]) : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int tokens = 0;
    hall::HallRules rules({QStringLiteral("1234"), QStringLiteral("0123456789abcdef")}, [&tokens] { return "token" + std::to_string(++tokens); });
    CheckingOutbox out;
    hall::Millis now = 0;
    hall::ConnectionId newest = 1;
    int questions = 0;
    rules.connected(newest, "10.0.0.1", now);
    out.open.insert(newest);

    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        now += 37;
        // The server tells the rules of a closed connection once it is gone.
        for (const hall::ConnectionId gone : out.closing)
            rules.disconnected(gone, now, out);
        out.closing.clear();

        switch (byteAfter(line, 0)) {
        case 1:
            ++questions;
            rules.apply(hall::QuestionShown{.round = questions,
                                            .number = questions,
                                            .question = QStringLiteral("Вопрос %1?").arg(questions),
                                            .answers = {"один", "два", "три", "четыре"},
                                            .voteMs = byteAfter(line, 1) % 2 == 1 ? 20'000 : 0},
                        now, out);
            break;
        case 2:
            rules.apply(hall::VoteClosed{}, now, out);
            break;
        case 3:
            rules.apply(hall::Verdict{byteAfter(line, 1) % 4 + 1, byteAfter(line, 2) % 2 == 1}, now, out);
            break;
        case 4:
            now += 1000 * hall::Millis(byteAfter(line, 1));
            rules.tick(now, out);
            break;
        case 5:
            rules.connected(++newest, "10.0.0." + std::to_string(byteAfter(line, 1)), now);
            out.open.insert(newest);
            break;
        case 6:
            if (out.open.erase(newest))
                rules.disconnected(newest, now, out, byteAfter(line, 1) % 2 == 1);
            break;
        case 7:
            rules.apply(hall::QuestionBegins{questions + 1}, now, out);
            break;
        case 8:
            rules.apply(hall::BoardShown{}, now, out);
            break;
        case 9:
            rules.controlFrame(newest, now, out);
            break;
        default:
            if (out.open.contains(newest))
                rules.received(newest, line, now, out);
        }
    }
    rules.view(now);
    return 0;
}
