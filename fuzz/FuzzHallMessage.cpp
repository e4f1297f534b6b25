// libFuzzer entry point: the bytes of phones talking to the hall's rules, one message a line, with
// the game's events, the passing of time and connections coming and going among them. The room
// code is "482913", the join key "0123456789abcdef"; the limits are small (six places, so thirty
// players remembered, three an address; four wrong codes held by the room) so that short inputs
// reach full rooms, forgotten players and held codes. Whatever the rules send must be one of the
// protocol's messages (hall/rules/Protocol.h), whole and in range, and only to a connection that is
// open; no connection joins twice; the wrong codes checked stay within the room's budget; two
// phones connected at once never have names that look alike.
//
// A line that starts with one of these bytes is not a phone's own text (the bytes after it choose):
//   1 a question is shown (its vote timed when the next byte is odd)   2 the vote closes
//   3 the verdict (answer: the next byte % 4 + 1; the game ends when the byte after is odd)
//   4 time passes (the next byte's seconds) and the rules tick   5 a connection opens (its
//   address: the next byte) and is the one the lines that follow speak for
//   6 that connection closes (its page left when the next byte is odd)
//   7 a question begins   8 the board comes   9 a ping or pong on that connection
//   11 a join by code: right when the next byte is odd; then the name's byte and the token's
//   12 a join by key: the same bytes   13 a join with a token the hall gave (the next byte
//      chooses which) and a wrong code   14 a vote: the round's byte (0: the vote open now) and
//      the answer's (% 5 + 1: 5 is out of the protocol)   15 a ping message
//   16 another open connection speaks (the next byte chooses which)
//   17 time passes by the server's ticks (the next byte's quarter seconds), a tick each
//   18 a wave: the next byte's number % 16 of phones from one address (the byte after) join by
//      key, named in turn from a table of names alike and unlike, and leave
// Any other line is sent as it is.
#include "hall/rules/HallRules.h"
#include "hall/rules/PhoneNames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kCode = "482913";
constexpr const char* kKey = "0123456789abcdef";
constexpr hall::HallLimits kLimits{.phones = 6, .roomWrongCodesHeld = 4, .rememberedPerAddress = 3};

void check(bool holds) {
    if (!holds)
        __builtin_trap();
}

bool wholeIn(const QJsonValue& value, double low, double high) {
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return number >= low && number <= high && number == double(qint64(number));
}

bool isString(const QJsonValue& value) {
    return value.isString();
}

// The object has exactly these members (besides "v" and "type").
bool hasOnly(const QJsonObject& object, std::initializer_list<const char*> members,
             bool optionalYou = false) {
    const qsizetype expected = qsizetype(members.size()) + 2;
    const bool withYou = optionalYou && object.contains(QLatin1String("you"));
    if (object.size() != expected + (withYou ? 1 : 0))
        return false;
    return std::all_of(members.begin(), members.end(),
                       [&](const char* member) { return object.contains(QLatin1String(member)); });
}

bool boardLine(const QJsonValue& value, bool placed) {
    if (!value.isObject())
        return false;
    const QJsonObject line = value.toObject();
    const qint64 most = 1'000'000;
    if (placed)
        return line.size() == 3 && wholeIn(line.value("place"), 1, most) &&
               wholeIn(line.value("points"), 0, most) &&
               wholeIn(line.value("game"), 0, line.value("points").toDouble());
    return line.size() == 3 && isString(line.value("name")) && !line.value("name").toString().isEmpty() &&
           wholeIn(line.value("points"), 0, most) &&
           wholeIn(line.value("game"), 0, line.value("points").toDouble());
}

// The connections as the server sees them: a close the rules ask for ends the connection.
struct CheckingOutbox final : hall::Outbox {
    std::set<hall::ConnectionId> open;
    std::set<hall::ConnectionId> closing;
    std::map<hall::ConnectionId, QString> joined; // the name each was given
    std::set<hall::ConnectionId> full;
    std::vector<std::string> tokens;
    int wrongCodes = 0; // typed codes checked and found wrong
    int wrongTries = 0; // those and wrong keys
    int lastRound = 0;  // the latest vote the game opened

    void send(hall::ConnectionId to, std::string text) override {
        check(open.contains(to) && !full.contains(to));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
        check(error.error == QJsonParseError::NoError && document.isObject());
        const QJsonObject message = document.object();
        check(message.value("v") == QJsonValue(1));
        const QString type = message.value("type").toString();
        const double round = lastRound;
        if (type == "joined") {
            check(hasOnly(message, {"name", "token"}) && !message.value("name").toString().isEmpty() &&
                  !message.value("token").toString().isEmpty());
            check(!joined.contains(to));
            joined[to] = message.value("name").toString();
            const std::string token = message.value("token").toString().toStdString();
            if (std::find(tokens.begin(), tokens.end(), token) == tokens.end())
                tokens.push_back(token);
        } else if (type == "refused") {
            check(hasOnly(message, {"reason"}) && !message.value("reason").toString().isEmpty());
            check(!joined.contains(to));
            const QString reason = message.value("reason").toString();
            if (reason == QStringLiteral("неверный код"))
                ++wrongCodes;
            if (reason == QStringLiteral("неверный код") ||
                reason.startsWith(QStringLiteral("неверный ключ")))
                ++wrongTries;
        } else if (type == "full") {
            check(hasOnly(message, {}) && !joined.contains(to));
            full.insert(to);
        } else if (type == "wait") {
            check(hasOnly(message, {}) && joined.contains(to));
        } else if (type == "question") {
            check(hasOnly(message, {"round", "number", "text", "answers", "choice", "left"}) &&
                  joined.contains(to));
            check(wholeIn(message.value("round"), 1, round) &&
                  wholeIn(message.value("number"), 1, 1'000'000) && isString(message.value("text")) &&
                  wholeIn(message.value("choice"), 0, 4) && wholeIn(message.value("left"), 0, 20'000));
            const QJsonArray answers = message.value("answers").toArray();
            check(message.value("answers").isArray() && answers.size() == 4 &&
                  std::all_of(answers.begin(), answers.end(),
                              [](const QJsonValue& a) { return a.isString(); }));
        } else if (type == "closed") {
            check(hasOnly(message, {"round", "choice"}) && joined.contains(to) &&
                  wholeIn(message.value("round"), 1, round) && wholeIn(message.value("choice"), 0, 4));
        } else if (type == "verdict") {
            check(hasOnly(message, {"round", "right", "choice"}) && joined.contains(to) &&
                  wholeIn(message.value("round"), 1, round) && wholeIn(message.value("right"), 1, 4) &&
                  wholeIn(message.value("choice"), 0, 4));
        } else if (type == "board") {
            check(hasOnly(message, {"final", "top"}, true) && joined.contains(to) &&
                  message.value("final").isBool());
            const QJsonArray top = message.value("top").toArray();
            check(message.value("top").isArray() && top.size() <= 10);
            for (const QJsonValue& line : top)
                check(boardLine(line, false));
            if (message.contains("you"))
                check(boardLine(message.value("you"), true));
        } else {
            check(false);
        }
    }
    void close(hall::ConnectionId connection) override {
        check(open.erase(connection) == 1);
        closing.insert(connection);
    }
    void allVoted(int round) override { check(round >= 1 && round <= lastRound); }
};

unsigned char byteAfter(std::string_view line, std::size_t at) {
    return at < line.size() ? static_cast<unsigned char>(line[at]) : 0;
}

const QString kNames[] = {
    QStringLiteral("Маша"),
    QStringLiteral("M\u0430\u0448\u0430"),
    QStringLiteral("маша"),
    QStringLiteral("Миша"),
    QStringLiteral("Вова"),
    QStringLiteral("Bo\u0432a"),
    QStringLiteral("Маша 2"),
    QStringLiteral("  Оля "),
    QString(),
    QStringLiteral("   "),
    QStringLiteral("123456789012345678901"),
    QStringLiteral("emoji 😀"),
};

// Written by hand rather than through QJsonDocument, many times quicker under the sanitizers: the
// names above need no escaping.
std::string joinText(const char* way, const QString& value, const QString& name, const std::string& token) {
    std::string text = R"({"v":1,"type":"join",")" + std::string(way) + R"(":")" + value.toStdString() +
                       R"(","name":")" + name.toStdString() + '"';
    if (!token.empty())
        text += R"(,"token":")" + token + '"';
    return text + '}';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int tokens = 0;
    hall::HallRules rules(
        {QString::fromLatin1(kCode), QString::fromLatin1(kKey)},
        [&tokens] { return "token" + std::to_string(++tokens); }, kLimits);
    CheckingOutbox out;
    hall::Millis now = 0;
    hall::ConnectionId newest = 1;
    hall::ConnectionId current = newest;
    int questions = 0;
    std::map<hall::ConnectionId, std::string> addressOf;
    const auto connect = [&](const std::string& address) {
        rules.connected(++newest, address, now);
        out.open.insert(newest);
        addressOf[newest] = address;
        current = newest;
    };
    rules.connected(newest, "10.0.0.1", now);
    out.open.insert(newest);
    const auto say = [&](hall::ConnectionId to, const std::string& text) {
        if (out.open.contains(to))
            rules.received(to, text, now, out);
    };
    // The token a byte chooses: none, one the hall gave, or one it never did.
    const auto tokenFor = [&](unsigned char byte) -> std::string {
        if (byte == 0 || out.tokens.empty())
            return byte % 2 == 1 ? "token999" : "";
        return out.tokens[byte % out.tokens.size()];
    };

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
            out.lastRound = ++questions;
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
            connect("10.0.0." + std::to_string(byteAfter(line, 1)));
            break;
        case 6:
            if (out.open.erase(current))
                rules.disconnected(current, now, out, byteAfter(line, 1) % 2 == 1);
            break;
        case 7:
            rules.apply(hall::QuestionBegins{questions + 1}, now, out);
            break;
        case 8:
            rules.apply(hall::BoardShown{}, now, out);
            break;
        case 9:
            rules.controlFrame(current, now, out);
            break;
        case 11:
        case 12: {
            const bool byKey = byteAfter(line, 0) == 12;
            const bool right = byteAfter(line, 1) % 2 == 1;
            const QString value = right ? QString::fromLatin1(byKey ? kKey : kCode)
                                        : QString::number(byteAfter(line, 1) * 3907 % 1'000'000);
            const QString& name = kNames[byteAfter(line, 2) % std::size(kNames)];
            say(current, joinText(byKey ? "key" : "code", value, name, tokenFor(byteAfter(line, 3))));
            break;
        }
        case 13:
            say(current,
                joinText("code", QStringLiteral("000000"), QString(), tokenFor(byteAfter(line, 1) | 1)));
            break;
        case 14: {
            const int round = byteAfter(line, 1) == 0 ? questions : byteAfter(line, 1);
            say(current, QStringLiteral(R"({"v":1,"type":"vote","round":%1,"answer":%2})")
                             .arg(round)
                             .arg(byteAfter(line, 2) % 5 + 1)
                             .toStdString());
            break;
        }
        case 15:
            say(current, R"({"v":1,"type":"ping"})");
            break;
        case 16:
            if (!out.open.empty())
                current = *std::next(out.open.begin(), std::ptrdiff_t(byteAfter(line, 1) % out.open.size()));
            break;
        case 17:
            for (int quarter = 0; quarter < byteAfter(line, 1); ++quarter) {
                now += 250;
                rules.tick(now, out);
            }
            break;
        case 18: {
            const std::string address = "10.1.0." + std::to_string(byteAfter(line, 2));
            for (int phone = 0; phone < byteAfter(line, 1) % 16; ++phone) {
                connect(address);
                say(current, joinText("key", QString::fromLatin1(kKey),
                                      kNames[std::size_t(phone) % std::size(kNames)], ""));
                if (out.open.erase(current))
                    rules.disconnected(current, now, out, true);
            }
            break;
        }
        default:
            say(current, std::string(line));
        }

        // A connection is joined in the rules' eyes exactly when it was told so and is still open.
        for (const hall::ConnectionId id : out.open)
            check(rules.joined(id) == out.joined.contains(id));
        // The room's budget: four wrong codes, then one a second at most (a wrong key spends it too).
        check(out.wrongCodes <= kLimits.roomWrongCodesHeld + int(now / 1000));
        // A room that said it is full closed the connection.
        for (const hall::ConnectionId id : out.full)
            check(!out.open.contains(id));
        // Someone is guessing only once the room's tries were spent.
        const hall::HallView view = rules.view(now);
        check(!view.guessingCode || out.wrongTries >= kLimits.roomWrongCodesHeld);
        check(view.phones >= 0 && view.phones <= kLimits.phones && view.board.size() <= 10);
        // Two phones connected at once never look alike.
        std::set<QString> keys;
        for (const auto& [id, name] : out.joined)
            if (out.open.contains(id))
                check(keys.insert(hall::nameKey(name)).second);
    }
    return 0;
}
