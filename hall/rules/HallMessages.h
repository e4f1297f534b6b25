// Reading a phone's messages and writing the hall's (see hall/rules/Protocol.h).
#pragma once

#include "hall/rules/HallView.h"
#include "questions/SetShape.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hall {

// Exactly one of `code` and `key` comes with a join.
struct JoinMessage {
    QString code; // typed by hand (spaces stripped by the page); empty when the join brings a key
    QString key;  // the QR code's join key; empty when the join brings a code
    bool byKey = false;
    QString name;
    QString token; // empty: a first join
};

struct VoteMessage {
    int round = 0;
    int answer = 0; // 1..4
};

struct PingMessage {};

using PhoneMessage = std::variant<JoinMessage, VoteMessage, PingMessage>;

// The message `text` holds, or nothing when it is not one of the protocol:
// not a JSON object, another version, an unknown type, a field missing or of
// the wrong kind, a join with both a code and a key or neither, an answer
// outside 1..4.
std::optional<PhoneMessage> readPhoneMessage(std::string_view text);

struct PlaceLine {
    int place = 0;
    int points = 0;
    int gamePoints = 0;
};

std::string joinedMessage(const QString& name, const std::string& token);
std::string refusedMessage(const QString& reason);
std::string fullMessage();
std::string waitMessage();
// `leftMs`: what is left of a timed vote; 0 for one that lasts until the contestant's answer.
std::string questionMessage(int round, int number, const QString& text,
                            const std::array<QString, questions::AnswerCount>& answers, int choice,
                            std::int64_t leftMs);
std::string closedMessage(int round, int choice);
std::string verdictMessage(int round, int right, int choice);
std::string boardMessage(bool final, const std::vector<BoardLine>& top, const std::optional<PlaceLine>& you);

} // namespace hall
