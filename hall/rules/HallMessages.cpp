/*
 * Turns the text a phone sends into one of three typed messages, and the hall's own messages into
 * JSON text. Incoming text must pass the parse, the version and the type before its fields are
 * checked; a failure at any step gives nothing, on which HallRules drops the connection. Outgoing
 * messages start as bare objects, and one shared helper stamps the version and type on them. No
 * state is kept between calls.
 */
#include "hall/rules/HallMessages.h"

#include "hall/rules/Protocol.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace hall {

namespace {

// A whole number within `low`..`high`, or nothing: JSON numbers are doubles.
std::optional<int> wholeNumber(const QJsonValue& value, int low, int high) {
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range is tested before the cast, since converting a double that int cannot hold is
    // undefined. With 1..4, 2.0 gives 2, while 2.5 and 5 give nothing.
    if (number < low || number > high || number != static_cast<int>(number))
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<PhoneMessage> readJoin(const QJsonObject& object) {
    const QJsonValue code = object.value(QLatin1String("code"));
    const QJsonValue key = object.value(QLatin1String("key"));
    const QJsonValue name = object.value(QLatin1String("name"));
    const QJsonValue token = object.value(QLatin1String("token"));
    // Exactly one way in.
    if (code.isString() == key.isString() || !(code.isString() || code.isUndefined()) ||
        !(key.isString() || key.isUndefined()))
        return std::nullopt;
    // Both may be missing and then read as empty, but null or a number fails the join. The name's
    // own rules are applied later, when a new phone is admitted.
    if (!(name.isString() || name.isUndefined()) || !(token.isString() || token.isUndefined()))
        return std::nullopt;
    // byKey records that a key was sent, even an empty one, so the hall need not infer it from the
    // text.
    return JoinMessage{.code = code.toString(),
                       .key = key.toString(),
                       .byKey = key.isString(),
                       .name = name.toString(),
                       .token = token.toString()};
}

std::optional<PhoneMessage> readVote(const QJsonObject& object) {
    const auto round = wholeNumber(object.value(QLatin1String("round")), 1, 1'000'000);
    // The hall counts votes at index answer - 1, so 0 or 5 must not get through.
    const auto answer = wholeNumber(object.value(QLatin1String("answer")), 1, questions::AnswerCount);
    if (!round || !answer)
        return std::nullopt;
    return VoteMessage{*round, *answer};
}

// Inserting replaces an entry of the same name, so the version and type set here win over the
// caller's.
std::string written(QJsonObject object, const char* type) {
    object.insert(QLatin1String("v"), kProtocolVersion);
    object.insert(QLatin1String("type"), QLatin1String(type));
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

std::optional<PhoneMessage> readPhoneMessage(std::string_view text) {
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // With both bounds equal, a missing, non-numeric or different version gives nothing, which
    // compares unequal too.
    if (wholeNumber(object.value(QLatin1String("v")), kProtocolVersion, kProtocolVersion) != kProtocolVersion)
        return std::nullopt;
    const QString type = object.value(QLatin1String("type")).toString();
    if (type == QLatin1String("join"))
        return readJoin(object);
    if (type == QLatin1String("vote"))
        return readVote(object);
    if (type == QLatin1String("ping"))
        return PingMessage{};
    return std::nullopt;
}

std::string joinedMessage(const QString& name, const std::string& token) {
    return written({{"name", name}, {"token", QString::fromStdString(token)}}, "joined");
}

std::string refusedMessage(const QString& reason) {
    return written({{"reason", reason}}, "refused");
}

std::string fullMessage() {
    return written({}, "full");
}

std::string waitMessage() {
    return written({}, "wait");
}

std::string questionMessage(int round, int number, const QString& text,
                            const std::array<QString, questions::AnswerCount>& answers, int choice,
                            std::int64_t leftMs) {
    QJsonArray list;
    for (const QString& answer : answers)
        list.append(answer);
    // A choice of 0 tells the phone it has not voted yet.
    return written({{"round", round},
                    {"number", number},
                    {"text", text},
                    {"answers", list},
                    {"choice", choice},
                    {"left", qint64(leftMs)}},
                   "question");
}

std::string closedMessage(int round, int choice) {
    return written({{"round", round}, {"choice", choice}}, "closed");
}

std::string verdictMessage(int round, int right, int choice) {
    return written({{"round", round}, {"right", right}, {"choice", choice}}, "verdict");
}

std::string boardMessage(bool final, const std::vector<BoardLine>& top, const std::optional<PlaceLine>& you) {
    QJsonArray lines;
    for (const BoardLine& line : top)
        lines.append(QJsonObject{{"name", line.name}, {"points", line.points}, {"game", line.gamePoints}});
    QJsonObject object{{"final", final}, {"top", lines}};
    // Without a place the entry is left out, not sent as null.
    if (you)
        object.insert(QLatin1String("you"),
                      QJsonObject{{"place", you->place}, {"points", you->points}, {"game", you->gamePoints}});
    return written(object, "board");
}

} // namespace hall
