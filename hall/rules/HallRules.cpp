#include "hall/rules/HallRules.h"

#include "hall/rules/CodeBudget.h"
#include "hall/rules/CodeTries.h"
#include "hall/rules/HallMessages.h"
#include "hall/rules/MessageRate.h"
#include "hall/rules/PhoneNames.h"
#include "questions/SetShape.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace hall {

namespace {

const QString kWrongCode = QStringLiteral("неверный код");
const QString kWrongKey = QStringLiteral("неверный ключ — отсканируйте QR-код на экране заново");
const QString kSlowDown = QStringLiteral("слишком много попыток: подождите секунду");
const QString kBadName = QStringLiteral("имя: от 1 до 20 букв, цифр, пробелов и знаков препинания");

// Phones a run remembers, the dropped ones among them: beyond it the one gone
// and silent longest is forgotten, so that joining again and again neither
// fills the memory nor keeps newcomers out.
constexpr int kRememberedPhonesPerPlace = 5;

struct Phone {
    QString name;
    QString nameKey; // what names are compared by (PhoneNames.h)
    std::string token;
    std::string address; // of its latest join
    std::optional<ConnectionId> connection;
    Millis lastHeard = 0;
    bool left = false;  // its page closed the channel: out of the count until it comes back
    int firstRound = 0; // a phone that joins mid-game plays from the next question
    int choice = 0;
    Millis choiceAfter = 0; // from the vote's opening to the last choice
    int points = 0;
    int gamePoints = 0;
    Millis rightTime = 0; // breaks ties: the less, the better
};

struct Connection {
    std::string address;
    Millis opened = 0;
    MessageRate rate;
    std::size_t phone = 0; // its index in the phones, once joined
    bool joined = false;
    // A typed code the room's budget does not let the hall check yet, and its place in the queue.
    std::optional<JoinMessage> held;
    std::uint64_t heldPlace = 0;
};

struct Vote {
    int round = 0; // 0: no vote yet in this run
    int number = 0;
    QString question;
    std::array<QString, questions::AnswerCount> answers;
    Millis opened = 0;
    Millis endsAt = 0; // when timed: the end the phones count down to
    bool timed = false;
    bool open = false;
    bool allVotedTold = false;
    bool judged = false;
    bool showingResults = false; // from the verdict until the next question begins
    int rightAnswer = 0;
};

} // namespace

struct HallRules::State {
    State(RoomKeys keys, std::function<std::string()> tokens, HallLimits chosen)
        : roomCode(std::move(keys.code)), joinKey(std::move(keys.joinKey)), newToken(std::move(tokens)),
          limits(chosen) {}

    QString roomCode;
    QString joinKey;
    std::function<std::string()> newToken;
    HallLimits limits;
    CodeTries codeTries{limits.wrongCodesBeforeSlowing, limits.slowedTryEvery};
    CodeBudget codeBudget{limits.roomWrongCodesHeld, limits.roomWrongCodeEvery};
    // In the order they joined: the board's ties keep it. Connection::phone
    // indexes it, so forgetting one moves the connections' indexes along.
    std::vector<Phone> phones;
    // How many remembered phones have each name key.
    QHash<QString, int> nameKeys;
    std::map<ConnectionId, Connection> connections;
    // The held typed codes, the oldest first, by their place.
    std::map<std::uint64_t, ConnectionId> held;
    std::uint64_t lastHeldPlace = 0;
    Vote vote;
    // The ten best, ranked anew when points or phones change rather than at every message.
    std::vector<BoardLine> board;
    bool gameOn = false;
    int gamesPlayed = 0;
    bool showingBoard = false;

    // Holding its place in the hall: connected, or silent for less than the limit.
    bool active(const Phone& phone, Millis now) const {
        return phone.connection || now - phone.lastHeard < limits.silentAfter;
    }
    int activePhones(Millis now) const {
        return int(
            std::count_if(phones.begin(), phones.end(), [&](const Phone& p) { return active(p, now); }));
    }
    // In the room's count and its vote: active, and its page has not left. A
    // page that left still holds its place for the limit, so that joining and
    // leaving again and again fills nobody's place.
    bool counted(const Phone& phone, Millis now) const { return active(phone, now) && !phone.left; }
    bool takesPart(const Phone& phone) const { return vote.round >= phone.firstRound; }
    // The milliseconds of a timed vote left at `now`; 0 for one that lasts until the contestant's answer.
    Millis left(Millis now) const { return vote.timed ? std::max<Millis>(vote.endsAt - now, 0) : 0; }
    std::string question(const Phone& phone, Millis now) const {
        return questionMessage(vote.round, vote.number, vote.question, vote.answers, phone.choice, left(now));
    }

    void drop(ConnectionId id, Outbox& out) {
        const auto found = connections.find(id);
        if (found == connections.end())
            return;
        connectionGone(found->first, found->second);
        out.close(id);
    }
    // The connection is gone: its phone is no longer connected, its held join is dropped.
    void connectionGone(ConnectionId id, Connection& connection) {
        if (connection.joined)
            phones[connection.phone].connection.reset();
        unhold(connection);
        connections.erase(id);
    }
    // Takes the connection's held join out of the queue; returns its place, 0 if none was held.
    std::uint64_t unhold(Connection& connection) {
        if (!connection.held)
            return 0;
        held.erase(connection.heldPlace);
        connection.held.reset();
        return std::exchange(connection.heldPlace, 0);
    }

    // The phones' order on the board: points, then the less time their right answers took.
    std::vector<std::size_t> ranking() const {
        std::vector<std::size_t> order(phones.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            if (phones[a].points != phones[b].points)
                return phones[a].points > phones[b].points;
            return phones[a].rightTime < phones[b].rightTime;
        });
        return order;
    }
    std::vector<BoardLine> ranked() const {
        std::vector<BoardLine> top;
        for (const std::size_t index : ranking()) {
            if (top.size() == 10)
                break;
            const Phone& phone = phones[index];
            top.push_back({phone.name, phone.points, phone.gamePoints});
        }
        return top;
    }

    // What a phone shows now, sent when it joins or comes back.
    void sendScene(const Phone& phone, ConnectionId to, Millis now, Outbox& out) const {
        if (vote.round > 0 && takesPart(phone) && vote.open)
            out.send(to, question(phone, now));
        else if (showingBoard)
            sendBoard(phone, to, out);
        else
            out.send(to, waitMessage());
    }
    void sendBoard(const Phone& phone, ConnectionId to, Outbox& out) const {
        const std::vector<std::size_t> order = ranking();
        const auto at =
            std::find_if(order.begin(), order.end(), [&](std::size_t i) { return &phones[i] == &phone; });
        const PlaceLine you{int(at - order.begin()) + 1, phone.points, phone.gamePoints};
        out.send(to, boardMessage(gamesPlayed >= questions::GamesInRun, board, you));
    }
    template <typename Send> void toPlayers(Send send) const {
        for (const Phone& phone : phones)
            if (phone.connection && takesPart(phone))
                send(phone, *phone.connection);
    }

    void join(ConnectionId id, Connection& connection, const JoinMessage& message, Millis now, Outbox& out);
    void checkCode(ConnectionId id, Connection& connection, const JoinMessage& message, Millis now,
                   Outbox& out);
    void releaseHeld(Millis now, Outbox& out);
    void wrongTry(const std::string& address, Millis now) {
        codeTries.wrong(address, now);
        codeBudget.wrong(now);
    }
    void admit(ConnectionId id, Connection& connection, const JoinMessage& message, Millis now, Outbox& out);
    void attach(ConnectionId id, Connection& connection, std::size_t index, Millis now, Outbox& out);
    bool makeRoom(const std::string& address, Millis now);
    bool forgetGoneSilentLongest(const std::string* address, Millis now);
    void forgetPhone(std::size_t index);
    void voteFor(Connection& connection, const VoteMessage& message, Millis now);
    void open(const QuestionShown& shown, Millis now, Outbox& out);
    void close(Outbox& out);
    void judge(const Verdict& verdict, Outbox& out);
    void showBoard(Outbox& out);
    void tellIfAllVoted(Millis now, Outbox& out);
    Connection* withinRate(ConnectionId id, Millis now, Outbox& out);
};

void HallRules::State::join(ConnectionId id, Connection& connection, const JoinMessage& message, Millis now,
                            Outbox& out) {
    if (connection.joined)
        return;
    // The newest join of a connection replaces the one it holds, in its place in the queue.
    const std::uint64_t heldPlace = unhold(connection);
    // A token the hall remembers proves the phone: no code or key is checked, nothing is slowed.
    const std::string token = message.token.toStdString();
    const auto known = std::find_if(phones.begin(), phones.end(), [&](const Phone& phone) {
        return !token.empty() && phone.token == token;
    });
    if (known != phones.end()) {
        // One whose place the hall no longer holds needs a free place, as a newcomer does.
        if (!active(*known, now) && activePhones(now) >= limits.phones) {
            out.send(id, fullMessage());
            drop(id, out);
            return;
        }
        if (known->connection)
            drop(*known->connection, out);
        known->address = connection.address;
        attach(id, connection, std::size_t(known - phones.begin()), now, out);
        return;
    }
    // 64 random bits are not guessed: a key is checked at once, always.
    if (message.byKey) {
        if (message.key != joinKey) {
            wrongTry(connection.address, now);
            out.send(id, refusedMessage(kWrongKey));
            return;
        }
        admit(id, connection, message, now, out);
        return;
    }
    if (!codeTries.mayTry(connection.address, now)) {
        out.send(id, refusedMessage(kSlowDown));
        return;
    }
    // While any code waits, a newer one waits behind it.
    if (!held.empty() || !codeBudget.mayCheck(now)) {
        connection.held = message;
        connection.heldPlace = heldPlace != 0 ? heldPlace : ++lastHeldPlace;
        held.emplace(connection.heldPlace, id);
        return;
    }
    checkCode(id, connection, message, now, out);
}

void HallRules::State::checkCode(ConnectionId id, Connection& connection, const JoinMessage& message,
                                 Millis now, Outbox& out) {
    if (message.code != roomCode) {
        wrongTry(connection.address, now);
        out.send(id, refusedMessage(kWrongCode));
        return;
    }
    // A right code spends nothing.
    codeTries.right(connection.address);
    admit(id, connection, message, now, out);
}

// The held codes, the oldest first, as long as the room's budget lets them be checked.
void HallRules::State::releaseHeld(Millis now, Outbox& out) {
    while (!held.empty() && codeBudget.mayCheck(now)) {
        const auto found = connections.find(held.begin()->second);
        if (found == connections.end()) { // not to be: a connection that goes takes its held join along
            held.erase(held.begin());
            continue;
        }
        Connection& connection = found->second;
        const JoinMessage message = std::move(*connection.held);
        unhold(connection);
        if (!codeTries.mayTry(connection.address, now))
            out.send(found->first, refusedMessage(kSlowDown));
        else
            checkCode(found->first, connection, message, now, out);
    }
}

// A new phone, by a right code or key.
void HallRules::State::admit(ConnectionId id, Connection& connection, const JoinMessage& message, Millis now,
                             Outbox& out) {
    const std::optional<QString> name = acceptableName(message.name);
    if (!name) {
        out.send(id, refusedMessage(kBadName));
        return;
    }
    if (activePhones(now) >= limits.phones || !makeRoom(connection.address, now)) {
        out.send(id, fullMessage());
        drop(id, out);
        return;
    }
    Phone phone;
    phone.name = freeName(*name, [&](const QString& key) { return nameKeys.contains(key); });
    phone.nameKey = nameKey(phone.name);
    ++nameKeys[phone.nameKey];
    phone.token = newToken();
    phone.address = connection.address;
    phone.firstRound = vote.round + 1;
    phones.push_back(std::move(phone));
    board = ranked();
    attach(id, connection, phones.size() - 1, now, out);
}

void HallRules::State::attach(ConnectionId id, Connection& connection, std::size_t index, Millis now,
                              Outbox& out) {
    Phone& phone = phones[index];
    phone.connection = id;
    phone.left = false;
    phone.lastHeard = now;
    connection.joined = true;
    connection.phone = index;
    out.send(id, joinedMessage(phone.name, phone.token));
    sendScene(phone, id, now, out);
}

// Room in the run's memory for one more phone from `address`: at the
// address's cap, or the run's, the phone gone and silent longest is
// forgotten. Only a phone that no longer holds its place is forgotten: not
// connected, and silent (or left) for the silent limit, so that one
// reloading its page or locked a moment comes back with its token. False when
// the run is at its cap with every phone it remembers connected or holding
// its place; an address at its cap with none to forget joins all the same.
bool HallRules::State::makeRoom(const std::string& address, Millis now) {
    const auto fromAddress = std::count_if(phones.begin(), phones.end(),
                                           [&](const Phone& phone) { return phone.address == address; });
    if (fromAddress >= limits.rememberedPerAddress)
        forgetGoneSilentLongest(&address, now);
    if (phones.size() >= std::size_t(limits.phones) * kRememberedPhonesPerPlace)
        return forgetGoneSilentLongest(nullptr, now);
    return true;
}

bool HallRules::State::forgetGoneSilentLongest(const std::string* address, Millis now) {
    std::optional<std::size_t> oldest;
    for (std::size_t i = 0; i < phones.size(); ++i) {
        const Phone& phone = phones[i];
        if (phone.connection || active(phone, now) || (address && phone.address != *address))
            continue;
        if (!oldest || phone.lastHeard < phones[*oldest].lastHeard)
            oldest = i;
    }
    if (!oldest)
        return false;
    forgetPhone(*oldest);
    return true;
}

// The phone leaves the run's memory: its token is no longer known, its name is free, the board is ranked
// anew.
void HallRules::State::forgetPhone(std::size_t index) {
    const auto key = nameKeys.find(phones[index].nameKey);
    if (key != nameKeys.end() && --*key <= 0)
        nameKeys.erase(key);
    phones.erase(phones.begin() + std::ptrdiff_t(index));
    for (auto& [id, connection] : connections)
        if (connection.joined && connection.phone > index)
            --connection.phone;
    board = ranked();
}

void HallRules::State::voteFor(Connection& connection, const VoteMessage& message, Millis now) {
    Phone& phone = phones[connection.phone];
    if (!vote.open || message.round != vote.round || !takesPart(phone))
        return;
    phone.choice = message.answer;
    phone.choiceAfter = now - vote.opened;
}

void HallRules::State::open(const QuestionShown& shown, Millis now, Outbox& out) {
    if (!gameOn) {
        gameOn = true;
        showingBoard = false;
        for (Phone& phone : phones)
            phone.gamePoints = 0;
        board = ranked();
    }
    // A vote still open here was left by a jump to another question: it has no verdict.
    vote = Vote{.round = shown.round,
                .number = shown.number,
                .question = shown.question,
                .answers = shown.answers,
                .opened = now,
                .endsAt = now + shown.voteMs,
                .timed = shown.voteMs > 0,
                .open = true};
    for (Phone& phone : phones)
        phone.choice = 0;
    // No phone has chosen yet: every player gets the same text.
    const std::string text =
        questionMessage(vote.round, vote.number, vote.question, vote.answers, 0, left(now));
    toPlayers([&](const Phone&, ConnectionId to) { out.send(to, text); });
    tellIfAllVoted(now, out);
}

// Only a timed vote ends early; one that lasts until the contestant's answer
// lets the phones change their minds until then.
void HallRules::State::tellIfAllVoted(Millis now, Outbox& out) {
    if (!vote.open || !vote.timed || vote.allVotedTold)
        return;
    const bool waiting = std::any_of(phones.begin(), phones.end(), [&](const Phone& phone) {
        return takesPart(phone) && counted(phone, now) && phone.choice == 0;
    });
    if (waiting)
        return;
    vote.allVotedTold = true;
    out.allVoted(vote.round);
}

void HallRules::State::close(Outbox& out) {
    if (!vote.open)
        return;
    vote.open = false;
    toPlayers(
        [&](const Phone& phone, ConnectionId to) { out.send(to, closedMessage(vote.round, phone.choice)); });
}

void HallRules::State::judge(const Verdict& verdict, Outbox& out) {
    close(out);
    if (vote.round > 0 && !vote.judged) {
        vote.judged = true;
        vote.showingResults = true;
        vote.rightAnswer = verdict.rightAnswer;
        for (Phone& phone : phones) {
            if (!takesPart(phone) || phone.choice != verdict.rightAnswer)
                continue;
            ++phone.points;
            ++phone.gamePoints;
            phone.rightTime += phone.choiceAfter;
        }
        board = ranked();
        toPlayers([&](const Phone& phone, ConnectionId to) {
            out.send(to, verdictMessage(vote.round, verdict.rightAnswer, phone.choice));
        });
    }
    if (verdict.gameOver && gameOn) {
        gameOn = false;
        ++gamesPlayed;
    }
}

void HallRules::State::showBoard(Outbox& out) {
    showingBoard = true;
    for (const Phone& phone : phones)
        if (phone.connection)
            sendBoard(phone, *phone.connection, out);
}

HallRules::HallRules(RoomKeys keys, std::function<std::string()> newToken, HallLimits limits)
    : state_(std::make_unique<State>(std::move(keys), std::move(newToken), limits)) {}

HallRules::~HallRules() = default;

void HallRules::connected(ConnectionId connection, const std::string& address, Millis now) {
    state_->connections.insert_or_assign(
        connection,
        Connection{address, now,
                   MessageRate(state_->limits.messagesPerSecond, state_->limits.floodSecondsToClose)});
}

// The connection `id` if it is open and what it sent now is within its rate;
// one that floods too long is closed.
Connection* HallRules::State::withinRate(ConnectionId id, Millis now, Outbox& out) {
    const auto found = connections.find(id);
    if (found == connections.end())
        return nullptr;
    switch (found->second.rate.onMessage(now)) {
    case MessageRate::Verdict::Take:
        return &found->second;
    case MessageRate::Verdict::Drop:
        return nullptr;
    case MessageRate::Verdict::Close:
        drop(id, out);
        return nullptr;
    }
    return nullptr;
}

void HallRules::controlFrame(ConnectionId id, Millis now, Outbox& out) {
    state_->withinRate(id, now, out);
}

void HallRules::received(ConnectionId id, std::string_view text, Millis now, Outbox& out) {
    State& state = *state_;
    Connection* const taken = state.withinRate(id, now, out);
    if (!taken)
        return;
    Connection& connection = *taken;
    const std::optional<PhoneMessage> message =
        int(text.size()) <= state.limits.messageBytes ? readPhoneMessage(text) : std::nullopt;
    if (!message) {
        state.drop(id, out);
        return;
    }
    if (connection.joined)
        state.phones[connection.phone].lastHeard = now;
    if (const auto* join = std::get_if<JoinMessage>(&*message))
        state.join(id, connection, *join, now, out);
    else if (const auto* vote = std::get_if<VoteMessage>(&*message); vote && connection.joined)
        state.voteFor(connection, *vote, now);
    state.tellIfAllVoted(now, out);
}

void HallRules::disconnected(ConnectionId id, Millis now, Outbox& out, bool left) {
    State& state = *state_;
    const auto found = state.connections.find(id);
    if (found == state.connections.end())
        return;
    if (found->second.joined)
        state.phones[found->second.phone].left = left;
    state.connectionGone(found->first, found->second);
    state.tellIfAllVoted(now, out);
}

void HallRules::tick(Millis now, Outbox& out) {
    State& state = *state_;
    std::vector<ConnectionId> closing;
    for (const auto& [id, connection] : state.connections) {
        // A connection whose join the hall holds did join in time.
        const bool late =
            !connection.joined && !connection.held && now - connection.opened >= state.limits.joinWithin;
        const bool silent =
            connection.joined && now - state.phones[connection.phone].lastHeard >= state.limits.silentAfter;
        if (late || silent)
            closing.push_back(id);
    }
    for (const ConnectionId id : closing)
        state.drop(id, out);
    state.releaseHeld(now, out);
    state.tellIfAllVoted(now, out);
}

void HallRules::apply(const GameEvent& event, Millis now, Outbox& out) {
    State& state = *state_;
    if (std::holds_alternative<QuestionBegins>(event)) {
        state.vote.showingResults = false;
        state.showingBoard = false;
    } else if (const auto* shown = std::get_if<QuestionShown>(&event)) {
        state.open(*shown, now, out);
    } else if (std::holds_alternative<VoteClosed>(event)) {
        state.close(out);
    } else if (const auto* verdict = std::get_if<Verdict>(&event)) {
        state.judge(*verdict, out);
    } else if (std::holds_alternative<BoardShown>(event)) {
        state.showBoard(out);
    }
}

bool HallRules::joined(ConnectionId id) const {
    const auto found = state_->connections.find(id);
    return found != state_->connections.end() && found->second.joined;
}

HallView HallRules::view(Millis now) const {
    const State& state = *state_;
    HallView view;
    view.phones = int(std::count_if(state.phones.begin(), state.phones.end(),
                                    [&](const Phone& phone) { return state.counted(phone, now); }));
    if (state.vote.round > 0) {
        for (const Phone& phone : state.phones) {
            if (!state.takesPart(phone) || phone.choice == 0)
                continue;
            ++view.voted;
            ++view.votes[std::size_t(phone.choice - 1)];
        }
    }
    view.showingVote = state.vote.showingResults;
    view.rightAnswer = state.vote.rightAnswer;
    if (!view.showingVote)
        view.votes = {};
    view.board = state.board;
    view.guessingCode = state.codeBudget.guessing(now);
    return view;
}

const QString& HallRules::roomCode() const {
    return state_->roomCode;
}

} // namespace hall
