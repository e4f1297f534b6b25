// The room's rules in virtual time: every instant is given, no clock runs.
#include "hall/rules/HallRules.h"
#include "support/QtPrinters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace hall {
namespace {

// Stands in for the network. What the rules send is kept per connection in order, parsed back to
// JSON, and a close is only noted down. Nothing is reported back to the rules, so a test that
// wants a closed connection gone has to call disconnected itself.
struct RecordingOutbox : Outbox {
    std::map<ConnectionId, std::vector<QJsonObject>> sent;
    std::set<ConnectionId> closed;

    // Text that is not a JSON object is stored as an empty one, so it shows up in a test as a
    // message without a type rather than as a parse error.
    void send(ConnectionId to, std::string text) override {
        sent[to].push_back(QJsonDocument::fromJson(QByteArray::fromStdString(text)).object());
    }
    void close(ConnectionId connection) override { closed.insert(connection); }
    // A vector and not a set, so that a round reported twice would show. The tests compare the
    // whole list to check that a vote ends once.
    void allVoted(int round) override { allVotedRounds.push_back(round); }
    std::vector<int> allVotedRounds;

    // Needs at least one message to that connection: at() throws for a connection nothing was sent
    // to. lastType below asks first and gives an empty string instead. Tests of silence ask
    // sent.contains(id), which holds only while nobody has touched sent[id], since operator[]
    // makes an empty entry.
    QJsonObject last(ConnectionId id) const { return sent.at(id).back(); }
    QString lastType(ConnectionId id) const {
        return sent.contains(id) ? last(id).value("type").toString() : QString();
    }
};

// gtest builds the fixture anew for each test, so tokens, rounds and the hall's memory start from
// nothing every time. Connection ids are picked by the tests themselves and must not be reused
// within one, because the helpers read a connection's first message.
class HallRulesTest : public ::testing::Test {
  protected:
    // The room code, the QR code's key, and the source of tokens, which here counts token1, token2
    // and so on. tokens_ is declared after rules and so is set after it: the lambda is good only
    // once the fixture is fully built.
    HallRules rules{{QStringLiteral("482913"), QStringLiteral("0123456789abcdef")},
                    [this] { return "token" + std::to_string(++tokens_); }};
    RecordingOutbox out;

    // Hands the rules one message as if it had come in at `now`. Each call counts against the
    // connection's ten messages a second, so tests that say a lot spread their calls over time or
    // over connections.
    void say(ConnectionId id, const QString& json, Millis now = 0) {
        rules.received(id, json.toStdString(), now, out);
    }
    // Connects and joins; returns the name the hall gave.
    QString join(ConnectionId id, const QString& name, Millis now = 0, const QString& address = "10.0.0.1") {
        // A successful join is answered first with "joined", which carries the name, and then with
        // "wait" or the open question. Hence front() and not back(). After a refusal the first
        // message has no name and the result is an empty string.
        rules.connected(id, address.toStdString(), now);
        say(id, QStringLiteral(R"({"v":1,"type":"join","code":"482913","name":"%1"})").arg(name), now);
        return out.sent[id].front().value("name").toString();
    }
    // `round` is the run's count of votes, not the question's number: after ask(3) and then
    // ask(14), a vote on question 14 needs round 2.
    void vote(ConnectionId id, int answer, Millis now, int round = 1) {
        say(id, QStringLiteral(R"({"v":1,"type":"vote","round":%1,"answer":%2})").arg(round).arg(answer),
            now);
    }
    // Opens a connection from `address` and sends a join of `fields` (the JSON members after the type).
    void joinWith(ConnectionId id, const QString& fields, Millis now, const QString& address = "10.0.0.1") {
        // Unlike join, this fixes neither code nor name, so a test can send a key, a token, or a
        // wrong mix of them. The caller looks at the outbox for the answer, as there may be none
        // yet.
        rules.connected(id, address.toStdString(), now);
        say(id, QStringLiteral(R"({"v":1,"type":"join",%1})").arg(fields), now);
    }
    // Reads the "joined" answer, so it works only for a connection whose first message was a
    // successful join, not for one refused before.
    QString tokenOf(ConnectionId id) { return out.sent.at(id).front().value("token").toString(); }
    // `tries` wrong codes at `now`, five from each of as many addresses as that takes (none of
    // them slowed yet), on connections from `firstId` on. Returns the next free id.
    ConnectionId wrongCodes(int tries, Millis now, ConnectionId firstId = 9000) {
        ConnectionId id = firstId;
        for (int done = 0; done < tries; ++id) {
            rules.connected(id, "10.9." + std::to_string(id / 250) + "." + std::to_string(id % 250), now);
            // Five is the most an address may get wrong before it is slowed, and it also stays
            // under the ten messages a second of one connection. So each of these is really
            // checked and spends one of the room's tries: 30 tries take six connections.
            for (int i = 0; i < 5 && done < tries; ++i, ++done)
                say(id, R"({"v":1,"type":"join","code":"000000","name":"Взломщик"})", now);
        }
        return id;
    }
    void play(const GameEvent& event, Millis now = 0) { rules.apply(event, now, out); }
    // Shows question `number`, the run's next vote, lasting `voteMs` (0: until the contestant's answer).
    void ask(int number, Millis now, int voteMs = 0) {
        // Counted up before use, so the first question of a test is round 1, the default of vote.
        // The number may repeat from game to game while the round goes on.
        play(QuestionShown{.round = ++rounds_,
                           .number = number,
                           .question = QStringLiteral("Вопрос %1?").arg(number),
                           .answers = {"один", "два", "три", "четыре"},
                           .voteMs = voteMs},
             now);
    }

  private:
    int tokens_ = 0;
    int rounds_ = 0;
};

TEST_F(HallRulesTest, JoinsWithTheRoomCodeAndNumbersATakenName) {
    rules.connected(1, "10.0.0.1", 0);
    // A wrong code is refused but the connection stays open, so the next join goes over the same
    // one. Its messages are then refused, joined, wait, which is why the checks below look at
    // index 1.
    say(1, R"({"v":1,"type":"join","code":"999999","name":"Маша"})");
    EXPECT_EQ(out.lastType(1), "refused");
    EXPECT_EQ(out.last(1).value("reason").toString(), "неверный код");
    say(1, R"({"v":1,"type":"join","code":"482913","name":"  Маша "})");
    EXPECT_EQ(out.sent[1][1].value("type").toString(), "joined");
    EXPECT_EQ(out.sent[1][1].value("name").toString(), "Маша");
    EXPECT_EQ(out.lastType(1), "wait");

    // Names are compared without regard to case, and the number is put after the newcomer's own
    // spelling. Markup goes through untouched: the hall hands a name on as it was typed.
    EXPECT_EQ(join(2, "маша"), "маша 2");
    EXPECT_EQ(join(3, "<b>Ира</b>"), "<b>Ира</b>");
    EXPECT_EQ(rules.view(0).phones, 3);
}

TEST_F(HallRulesTest, RefusesNamesOutsideTheRules) {
    // In turn: empty, blank, 21 characters, a control character, an emoji, a soft hyphen and a
    // line separator. The doubled backslashes leave the escapes to the JSON parser, so the rules
    // see the real characters.
    const QString refusals[] = {"",          "   ",      "123456789012345678901", "a\\u0007b", "emoji 😀",
                                "a\\u00adb", "a\\u2028b"};
    ConnectionId id = 1;
    for (const QString& name : refusals) {
        SCOPED_TRACE(name.toStdString());
        // Seven refusals from one address at one instant, and still the joins after the loop
        // succeed: a bad name with the right code does not count as a wrong try, of which five
        // would have slowed the address.
        rules.connected(id, "10.0.0.1", 0);
        say(id, QStringLiteral(R"({"v":1,"type":"join","code":"482913","name":"%1"})").arg(name));
        EXPECT_EQ(out.lastType(id), "refused");
        EXPECT_FALSE(out.closed.contains(id));
        ++id;
    }
    EXPECT_EQ(join(id, "Ёж №5, «Ира» — да!"), "Ёж №5, «Ира» — да!");
    // Twenty characters are the longest name taken; the list above has one of 21.
    EXPECT_EQ(join(id + 1, "12345678901234567890"), "12345678901234567890");
}

TEST_F(HallRulesTest, VotingOpensWithTheAnswersAndClosesWithTheContestantsAnswer) {
    join(1, "Аня");
    join(2, "Боря");
    join(3, "Вера");
    // Round 1 has not been shown yet, so this vote is dropped and not kept for when it is.
    vote(1, 2, 100);
    EXPECT_EQ(rules.view(100).voted, 0) << "no vote before the question";

    ask(1, 1000);
    EXPECT_EQ(out.lastType(1), "question");
    EXPECT_EQ(out.last(1).value("number").toInt(), 1);
    EXPECT_FALSE(out.last(1).contains("right")) << "the right answer never goes out before the verdict";
    vote(1, 2, 1500);
    // The later vote replaces the earlier one, so phone 1 counts once, for answer 3. That makes
    // two voters at 1800, not three votes.
    vote(1, 3, 1700); // a change of mind
    vote(2, 3, 1800);
    const HallView open = rules.view(1800);
    EXPECT_EQ(open.voted, 2);
    EXPECT_FALSE(open.showingVote);
    EXPECT_EQ(open.votes, (std::array<int, 4>{})) << "how the room votes stays hidden while voting is open";

    // Closing tells each phone in play the choice that was recorded for it. For phone 1 that is 3,
    // its second vote.
    play(VoteClosed{}, 2000);
    EXPECT_EQ(out.lastType(1), "closed");
    EXPECT_EQ(out.last(1).value("choice").toInt(), 3);
    vote(3, 1, 2001);
    EXPECT_EQ(rules.view(2001).voted, 2) << "a vote after the close does not count";

    // The first value is the right answer, from 1 to 4. In these tests the second is true just
    // where a board follows the verdict.
    play(Verdict{3, false}, 3000);
    EXPECT_EQ(out.lastType(2), "verdict");
    EXPECT_EQ(out.last(2).value("right").toInt(), 3);
    // Phone 3 voted at 2001, after the close, so it has no choice: 0 stands for none, as the
    // answers start at 1.
    EXPECT_EQ(out.last(3).value("choice").toInt(), 0);
    const HallView judged = rules.view(3000);
    EXPECT_TRUE(judged.showingVote);
    // Answers count from 1 and the array from 0, so the two votes for answer 3 stand at index 2.
    EXPECT_EQ(judged.votes, (std::array<int, 4>{0, 0, 2, 0}));
    EXPECT_EQ(judged.rightAnswer, 3);
}

TEST_F(HallRulesTest, ALateJoinerPlaysFromTheNextQuestion) {
    join(1, "Аня");
    ask(1, 0);
    join(2, "Боря", 100);
    EXPECT_EQ(out.lastType(2), "wait");
    // The round and the answer are valid, yet the vote is dropped: the phone joined after the
    // question was shown and is not in play for it. The verdict below makes answer 1 the right
    // one, and its count must still be 0.
    vote(2, 1, 200);
    play(VoteClosed{}, 300);
    play(Verdict{1, false}, 400);
    EXPECT_EQ(out.lastType(2), "wait") << "no closing or verdict for a question it never saw";
    EXPECT_EQ(rules.view(400).votes[0], 0);

    ask(2, 500);
    EXPECT_EQ(out.lastType(2), "question");
    // The first question was round 1, so the second question is round 2. A vote left at the
    // default round would be for a vote long closed.
    vote(2, 4, 600, 2);
    EXPECT_EQ(rules.view(600).voted, 1);
}

TEST_F(HallRulesTest, APhoneThatComesBackWithItsTokenKeepsItsNameAndPoints) {
    join(1, "Аня");
    const QString token = out.sent[1].front().value("token").toString();
    ask(1, 0);
    vote(1, 2, 100);
    // Without a last argument of true the phone has vanished, as opposed to a page that says it is
    // leaving. Its player stays in play, so the verdict at 400 still gives the point for answer 2.
    rules.disconnected(1, 200, out); // a locked screen mid-vote: the vote stays
    play(VoteClosed{}, 300);
    play(Verdict{2, false}, 400);
    ask(2, 500);
    // Connection 1 is gone and its player has not come back yet. The vote is for the right round
    // and is refused on account of the connection alone.
    vote(1, 1, 550, 2);
    EXPECT_EQ(rules.view(550).voted, 0) << "a gone connection votes no more";

    rules.connected(5, "10.0.0.1", 600);
    // The token stands in for the name, which is left out here. The player gets a new connection,
    // 5, and everything after goes by that id.
    say(5, QStringLiteral(R"({"v":1,"type":"join","code":"482913","token":"%1"})").arg(token), 600);
    EXPECT_EQ(out.sent[5][0].value("name").toString(), "Аня");
    EXPECT_EQ(out.lastType(5), "question") << "it is back in the open vote";
    vote(5, 3, 700, 2);
    play(VoteClosed{}, 800);
    play(Verdict{3, true}, 900);
    play(BoardShown{}, 950);
    const QJsonObject board = out.last(5);
    EXPECT_EQ(board.value("type").toString(), "board");
    // One point for question 1, judged while the phone was away, and one for question 2, voted
    // after it came back. It is the same player throughout, so the count of phones is 1.
    EXPECT_EQ(board.value("you").toObject().value("points").toInt(), 2);
    EXPECT_EQ(rules.view(900).phones, 1);
}

TEST_F(HallRulesTest, TheBoardRanksByPointsThenByTheTimeRightAnswersTook) {
    join(1, "Медленный");
    join(2, "Быстрый");
    join(3, "Мимо");
    ask(1, 0);
    // The time of an answer runs from the showing of the question at 0: 4000 ms for phone 1 and
    // 1000 ms for phone 2. Phone 3 is fastest at 10 ms but wrong, and a point outranks any speed.
    vote(1, 1, 4000);
    vote(2, 1, 1000);
    vote(3, 2, 10);
    play(VoteClosed{}, 5000);
    play(Verdict{1, true}, 6000);
    play(BoardShown{}, 6100);
    EXPECT_EQ(out.lastType(1), "board");
    const HallView view = rules.view(6100);
    ASSERT_EQ(view.board.size(), 3u);
    EXPECT_EQ(view.board[0].name, "Быстрый");
    EXPECT_EQ(view.board[1].name, "Медленный");
    EXPECT_EQ(view.board[2].name, "Мимо");
    EXPECT_EQ(out.last(1).value("you").toObject().value("place").toInt(), 2);
    EXPECT_FALSE(out.last(1).value("final").toBool());

    // The next game: points go on, the game's own start again.
    ask(1, 7000);
    // Question 1 again but the run's second round. Shown at 7000 and answered at 8500, it took 1.5
    // s.
    vote(3, 4, 8500, 2);
    play(VoteClosed{}, 8600);
    play(Verdict{4, true}, 8700);
    play(BoardShown{}, 8800);
    // Each player now has one point in all, so time decides: 1000 ms, 1500 ms, 4000 ms. Быстрый
    // leads with a point from the first game and none from this one, which is why "points" is 1
    // and "game" is 0.
    const QJsonArray top = out.last(3).value("top").toArray();
    EXPECT_EQ(top[0].toObject().value("name").toString(), "Быстрый");
    EXPECT_EQ(top[0].toObject().value("points").toInt(), 1);
    EXPECT_EQ(top[0].toObject().value("game").toInt(), 0);
    EXPECT_EQ(top[1].toObject().value("name").toString(), "Мимо") << "1.5 s beats 4 s";
    EXPECT_EQ(out.last(3).value("you").toObject().value("game").toInt(), 1);
}

TEST_F(HallRulesTest, TheSeventhGamesBoardIsTheFinalOne) {
    join(1, "Аня");
    // A game here is one question from showing to board. The games are told apart over one run, so
    // the flag depends on what was played before and not on anything in the event itself.
    for (int game = 1; game <= 7; ++game) {
        ask(1, game * 1000);
        play(VoteClosed{}, game * 1000 + 1);
        play(Verdict{1, true}, game * 1000 + 2);
        play(BoardShown{}, game * 1000 + 3);
        EXPECT_EQ(out.last(1).value("final").toBool(), game == 7) << "game " << game;
    }
}

TEST_F(HallRulesTest, AJumpToAnotherQuestionLeavesTheOpenVoteWithoutAVerdict) {
    join(1, "Аня");
    ask(3, 0);
    vote(1, 1, 100);
    // No close and no verdict came for question 3. The new question takes the open vote's place,
    // and the phone's choice goes back to 0 with it.
    ask(14, 200);
    EXPECT_EQ(out.last(1).value("number").toInt(), 14);
    EXPECT_EQ(out.last(1).value("choice").toInt(), 0);
    play(VoteClosed{}, 300);
    // Answer 1 is right here on purpose: it is what the phone voted for question 3, so a vote
    // carried over would show as 1 at index 0.
    play(Verdict{1, false}, 400);
    EXPECT_EQ(rules.view(400).votes, (std::array<int, 4>{})) << "the earlier vote is not this question's";
}

TEST_F(HallRulesTest, WrongCodesFromOneAddressAreSlowedAfterFive) {
    rules.connected(1, "10.0.0.9", 0);
    for (int attempt = 0; attempt < 5; ++attempt)
        say(1, R"({"v":1,"type":"join","code":"000000","name":"X"})", attempt * 10);
    // Even the right code is turned away while the address is slowed, so the answer gives no hint
    // whether the code was right.
    say(1, R"({"v":1,"type":"join","code":"482913","name":"X"})", 500);
    EXPECT_EQ(out.last(1).value("reason").toString(), "слишком много попыток: подождите секунду");
    join(2, "Y", 500, "10.0.0.10");
    EXPECT_EQ(out.sent[2][0].value("type").toString(), "joined") << "other addresses are not slowed";
    // The last wrong code was checked at 40, so the next try is due at 1040. The refusal at 500
    // did not push that back. This try is wrong too, so the next is due at 2040, and the one at
    // 1100 comes too early.
    say(1, R"({"v":1,"type":"join","code":"000000","name":"X"})", 1040);
    EXPECT_EQ(out.last(1).value("reason").toString(), "неверный код") << "one try a second";
    say(1, R"({"v":1,"type":"join","code":"482913","name":"X"})", 1100);
    EXPECT_EQ(out.last(1).value("reason").toString(), "слишком много попыток: подождите секунду");
    say(1, R"({"v":1,"type":"join","code":"482913","name":"X"})", 2040);
    EXPECT_EQ(out.lastType(1), "wait");
}

TEST_F(HallRulesTest, AMessageThatIsNotOfTheProtocolClosesThatConnectionOnly) {
    // Otherwise an ordinary ping; the thousand characters of padding carry it over the size
    // allowed.
    const std::string oversized = R"({"v":1,"type":"ping","pad":")" + std::string(1000, 'x') + "\"}";
    // The joins among these show that a join needs exactly one of code and key, each a string.
    // Both at once, neither, a number or a null ends the connection, and so does a token without
    // either. This differs from a well-formed join with a wrong code, which is only refused.
    const std::string messages[] = {
        "not json",
        "[1,2]",
        R"({"v":2,"type":"ping"})",
        R"({"v":1,"type":"dance"})",
        R"({"v":1,"type":"vote","round":1,"answer":5})",
        R"({"v":1,"type":"vote","round":1.5,"answer":1})",
        R"({"v":1,"type":"join","code":482913,"name":"X"})",
        R"({"v":1,"type":"join","code":"482913","key":"0123456789abcdef","name":"X"})",
        R"({"v":1,"type":"join","name":"X"})",
        R"({"v":1,"type":"join","name":"X","token":"token1"})",
        R"({"v":1,"type":"join","key":81985529216486895,"name":"X"})",
        R"({"v":1,"type":"join","key":null,"code":"482913","name":"X"})",
        oversized,
    };
    // A phone already in the hall, with an id outside the 1 to 13 used below, to show that the bad
    // messages cost nobody else anything.
    join(100, "Свидетель");
    ConnectionId id = 1;
    for (const std::string& message : messages) {
        SCOPED_TRACE(message.substr(0, 60));
        rules.connected(id, "10.0.0.1", 0);
        rules.received(id, message, 0, out);
        EXPECT_TRUE(out.closed.contains(id));
        ++id;
    }
    EXPECT_FALSE(out.closed.contains(100));
    EXPECT_EQ(rules.view(0).phones, 1);
}

TEST_F(HallRulesTest, AFloodIsDroppedAndThreeSecondsOfItClose) {
    join(1, "Аня"); // the first message of its first second
    ask(1, 0);
    // Together with the join these make nine messages in the second from 0 to 999. What the hall
    // sends, such as the question, does not count.
    for (int i = 0; i < 8; ++i)
        say(1, R"({"v":1,"type":"ping"})", 100);
    vote(1, 2, 100); // the tenth message of the second: taken
    vote(1, 3, 100); // the eleventh: dropped
    play(VoteClosed{}, 200);
    EXPECT_EQ(out.last(1).value("choice").toInt(), 2);
    // Ten over the limit, so this second is a flooded one, like the first, where a single message
    // was too many.
    for (int i = 0; i < 20; ++i)
        say(1, R"({"v":1,"type":"ping"})", 1000 + i);
    EXPECT_FALSE(out.closed.contains(1)) << "two seconds of flooding";
    // Exactly ten, which is still within the limit. The third second counts as flooded only with
    // its eleventh message, at 2500, and the connection closes right then, not at the end of the
    // second.
    for (int i = 0; i < 10; ++i)
        say(1, R"({"v":1,"type":"ping"})", 2000 + i);
    EXPECT_FALSE(out.closed.contains(1));
    say(1, R"({"v":1,"type":"ping"})", 2500);
    EXPECT_TRUE(out.closed.contains(1)) << "the third second in a row";
}

TEST_F(HallRulesTest, PingsAndPongsCountAgainstTheRate) {
    join(1, "Аня"); // the first message of its first second
    ask(1, 0);
    // Nine frames and the join fill the second's ten, so control frames draw on the same count as
    // messages do. The dropped vote leaves the choice at 0.
    for (int i = 0; i < 9; ++i)
        rules.controlFrame(1, 100, out);
    vote(1, 2, 100); // the eleventh: dropped
    play(VoteClosed{}, 200);
    EXPECT_EQ(out.last(1).value("choice").toInt(), 0);
    // The first second was already flooded by the vote, its eleventh. Eleven frames in each of the
    // next two make three in a row.
    for (const Millis second : {1000, 2000})
        for (int i = 0; i < 11; ++i)
            rules.controlFrame(1, second + i, out);
    EXPECT_TRUE(out.closed.contains(1)) << "the third second of pings in a row";
}

TEST_F(HallRulesTest, AQuietSecondEndsAFlood) {
    join(1, "Аня");
    // Four flooded seconds in all, but in two runs of two. The second around 0 holds just the
    // join, so it adds nothing to the first run.
    for (const Millis second : {1000, 2000, 4000, 5000}) // nothing from 3000 to 3999
        for (int i = 0; i < 11; ++i)
            say(1, R"({"v":1,"type":"ping"})", second + i);
    EXPECT_FALSE(out.closed.contains(1));
}

TEST_F(HallRulesTest, AConnectionMustJoinWithinTenSeconds) {
    rules.connected(1, "10.0.0.1", 0);
    join(2, "Аня", 5000);
    rules.tick(9999, out);
    EXPECT_FALSE(out.closed.contains(1));
    // The limit counts from connected, and reaching it is enough: 10 s after 0 is already too
    // late. Nothing closes by itself; it takes a tick to notice.
    rules.tick(10000, out);
    EXPECT_TRUE(out.closed.contains(1));
    // Phone 2 connected at 5000, so this is ten seconds on for it as well. Having joined, it is no
    // longer under that limit.
    rules.tick(15000, out);
    EXPECT_FALSE(out.closed.contains(2));
}

TEST_F(HallRulesTest, TheHallHoldsTwoHundredPhonesAndASilentOneFreesItsPlace) {
    for (ConnectionId id = 1; id <= 200; ++id)
        join(id, QStringLiteral("Игрок %1").arg(id), 1000);
    // The join has the right code and a free name, so the lack of a place is the one reason left.
    // Such a connection is told so and then closed, not left open to try again.
    rules.connected(201, "10.0.0.1", 1000);
    say(201, R"({"v":1,"type":"join","code":"482913","name":"Лишний"})", 1000);
    EXPECT_EQ(out.lastType(201), "full");
    EXPECT_TRUE(out.closed.contains(201));

    // Everyone but phone 1 is heard from at 50 s. Phone 1 was last heard at 1000, so its 60 s are
    // over at 61,000, and a millisecond earlier they are not.
    for (ConnectionId id = 2; id <= 200; ++id)
        say(id, R"({"v":1,"type":"ping"})", 50'000);
    rules.tick(60'999, out);
    EXPECT_FALSE(out.closed.contains(1));
    rules.tick(61'000, out);
    EXPECT_TRUE(out.closed.contains(1)) << "silent for 60 s";
    EXPECT_EQ(rules.view(61'000).phones, 199);
    // The place is free as soon as the rules close the silent phone; no disconnected call comes in
    // between.
    EXPECT_EQ(join(202, "Новый", 61'000), "Новый");
}

TEST_F(HallRulesTest, ATimedVoteTellsWhatIsLeftAndEndsEarlyOnceEveryPhoneInPlayVoted) {
    join(1, "Аня");
    join(2, "Боря");
    join(3, "Вера");
    ask(1, 1000, 20'000);
    EXPECT_EQ(out.last(1).value("left").toInt(), 20'000);
    rules.disconnected(3, 1200, out); // vanished: in play for 60 s
    // Both phones still connected have voted, but phone 3 is in play and has not. The vote must
    // wait for it, as it may yet come back.
    vote(1, 2, 1500);
    vote(2, 1, 1600);
    EXPECT_TRUE(out.allVotedRounds.empty()) << "a vanished phone keeps the vote open";

    const QString token = out.sent[3].front().value("token").toString();
    rules.connected(4, "10.0.0.1", 6000);
    say(4, QStringLiteral(R"({"v":1,"type":"join","code":"482913","token":"%1"})").arg(token), 6000);
    EXPECT_EQ(out.lastType(4), "question");
    // The vote runs from 1000 to 21,000, so at 6000 there are 15,000 ms left. The phone gets what
    // is left and not the full length, so that it needs no clock in common with the hall.
    EXPECT_EQ(out.last(4).value("left").toInt(), 15'000) << "back mid-vote, it gets what is left";
    vote(4, 3, 6500);
    vote(4, 4, 6600); // a change of mind is no second word
    // The returning phone's first vote was the last one missing. Its second changes the answer
    // without reporting the round again.
    EXPECT_EQ(out.allVotedRounds, std::vector<int>{1});
}

TEST_F(HallRulesTest, APageThatLeavesNoLongerCountsNorHoldsTheVoteButKeepsItsPlaceAWhile) {
    // A hall of two places, so that one held place is enough to fill it. Each phone gets the same
    // token, which does no harm as nobody here comes back with one.
    HallRules small{{QStringLiteral("482913"), QStringLiteral("0123456789abcdef")},
                    [] { return std::string("t"); },
                    {.phones = 2}};
    const auto joinSmall = [&](ConnectionId id, const QString& name, Millis now) {
        small.connected(id, "10.0.0.1", now);
        small.received(
            id,
            QStringLiteral(R"({"v":1,"type":"join","code":"482913","name":"%1"})").arg(name).toStdString(),
            now, out);
    };
    joinSmall(1, "Аня", 0);
    joinSmall(2, "Боря", 0);
    small.apply(QuestionShown{.round = 1, .number = 1, .voteMs = 20'000}, 0, out);
    small.received(1, R"({"v":1,"type":"vote","round":1,"answer":2})", 100, out);
    // The last argument says that the page itself is leaving. Phone 2 falls out of play at once,
    // and as phone 1 has already voted, this call is what ends the vote.
    small.disconnected(2, 200, out, true);
    EXPECT_EQ(small.view(200).phones, 1) << "out of the count at once";
    EXPECT_EQ(out.allVotedRounds, std::vector<int>{1});
    joinSmall(3, "Вера", 300);
    EXPECT_EQ(out.lastType(3), "full") << "the place is held for the silent limit";
    // The page left at 200, so a minute later is 60,200. The phone refused at 300 was connection
    // 3; this is a fresh one.
    joinSmall(4, "Вера", 60'200);
    EXPECT_EQ(out.sent[4].front().value("type").toString(), "joined");
}

TEST_F(HallRulesTest, OnlyATimedVoteWithPhonesToWaitForIsNotOverAtOnce) {
    // Nobody is in play, so the round is reported as fully voted within the showing itself,
    // without waiting for the 20 s.
    ask(1, 0, 20'000);
    EXPECT_EQ(out.allVotedRounds, std::vector<int>{1}) << "no phone in play: nothing to wait for";
    join(1, "Аня", 100);
    ask(2, 200);
    // The one phone in play has voted, but the question has no time limit, so the list still holds
    // round 1 alone.
    vote(1, 3, 300, 2);
    EXPECT_EQ(out.allVotedRounds, std::vector<int>{1})
        << "a vote until the contestant's answer never ends early";
}

TEST_F(HallRulesTest, TheLastVerdictStaysUntilTheBoardAndTheBarsUntilTheNextQuestion) {
    join(1, "Аня");
    ask(1, 0);
    vote(1, 2, 100);
    play(VoteClosed{}, 200);
    play(Verdict{2, true}, 300);
    EXPECT_EQ(out.lastType(1), "verdict");
    // Phones and the hall's view part here: the phones turn to the board, while the view keeps
    // showing how the room voted.
    play(BoardShown{}, 4744);
    EXPECT_EQ(out.lastType(1), "board");
    EXPECT_TRUE(rules.view(4744).showingVote) << "the bars stay under the board";
    // This comes before the next question is shown and takes the bars away. From here on the last
    // question is over for newcomers too, so they wait rather than see its verdict.
    play(QuestionBegins{1}, 9000);
    EXPECT_FALSE(rules.view(9000).showingVote);
    join(2, "Боря", 9100);
    EXPECT_EQ(out.lastType(2), "wait") << "a phone that joins once the next question begins waits for it";
}

// The ways in.

TEST_F(HallRulesTest, JoinsWithTheQrCodesKeyAndSaysAWrongKeyIsWrong) {
    joinWith(1, R"("key":"0123456789abcdef","name":"Аня")", 0);
    EXPECT_EQ(out.sent[1][0].value("type").toString(), "joined");
    EXPECT_EQ(out.sent[1][0].value("name").toString(), "Аня");
    // One digit off, at the very end: the key must match whole. The refusal tells the visitor to
    // scan again, unlike the one for a typed code.
    joinWith(2, R"("key":"0123456789abcdee","name":"Боря")", 0, "10.0.0.2");
    EXPECT_EQ(out.lastType(2), "refused");
    EXPECT_EQ(out.last(2).value("reason").toString(), "неверный ключ — отсканируйте QR-код на экране заново");
    // Code and key are each taken only in their own field. With the two refusals around it this
    // makes three from the address, fewer than the five that would slow it and change the reason.
    joinWith(3, R"("key":"482913","name":"Боря")", 0, "10.0.0.2");
    EXPECT_EQ(out.lastType(3), "refused") << "the code is no key";
    joinWith(4, R"("code":"0123456789abcdef","name":"Боря")", 0, "10.0.0.2");
    EXPECT_EQ(out.last(4).value("reason").toString(), "неверный код") << "nor the key a code";
    EXPECT_EQ(rules.view(0).phones, 1);
}

TEST_F(HallRulesTest, AWrongKeyCountsAsAWrongCode) {
    rules.connected(1, "10.0.0.9", 0);
    for (int attempt = 0; attempt < 5; ++attempt)
        say(1, R"({"v":1,"type":"join","key":"ffffffffffffffff","name":"X"})", attempt * 10);
    // The five wrong keys have slowed the address, so the right code has to wait. The key right
    // after it does not: it is checked whether the address is slowed or not.
    say(1, R"({"v":1,"type":"join","code":"482913","name":"X"})", 100);
    EXPECT_EQ(out.last(1).value("reason").toString(), "слишком много попыток: подождите секунду");
    say(1, R"({"v":1,"type":"join","key":"0123456789abcdef","name":"X"})", 110);
    EXPECT_EQ(out.sent[1].back().value("type").toString(), "wait") << "the right key is never slowed";

    // And wrong keys spend the room's tries as wrong codes do.
    ConnectionId id = 10;
    // Five wrong keys were spent above, and 25 more make the room's 30. They come from five new
    // addresses with five each, since a slowed address would be turned away without spending any.
    // All within 200 ms, before a try could come back.
    for (int attempt = 0; attempt < 25; ++id)
        for (int i = 0; i < 5 && attempt < 25; ++i, ++attempt) {
            if (i == 0)
                rules.connected(id, "10.0.1." + std::to_string(id), 200);
            say(id, R"({"v":1,"type":"join","key":"ffffffffffffffff","name":"X"})", 200);
        }
    EXPECT_TRUE(rules.view(200).guessingCode);
}

TEST_F(HallRulesTest, ARememberedTokenIsTakenWithoutItsCodeOrKey) {
    join(1, "Аня");
    const QString token = tokenOf(1);
    rules.disconnected(1, 100, out);
    // A known token is looked at first and settles the matter: the wrong code is not held against
    // the phone, and the new name is ignored in favour of the remembered one.
    joinWith(2, QStringLiteral(R"("code":"000000","name":"Другое","token":"%1")").arg(token), 200);
    EXPECT_EQ(out.sent[2][0].value("type").toString(), "joined");
    EXPECT_EQ(out.sent[2][0].value("name").toString(), "Аня");
    EXPECT_EQ(out.sent[2][0].value("token").toString(), token);
    rules.disconnected(2, 300, out);
    joinWith(3, QStringLiteral(R"("key":"ffffffffffffffff","token":"%1")").arg(token), 400);
    EXPECT_EQ(out.sent[3][0].value("name").toString(), "Аня");
    // An unknown token counts for nothing, so the join is judged by its code like any other.
    joinWith(4, R"("code":"000000","name":"Боря","token":"token999")", 500);
    EXPECT_EQ(out.last(4).value("reason").toString(), "неверный код")
        << "a token the hall does not know proves nothing";
    EXPECT_EQ(rules.view(500).phones, 1);
}

TEST_F(HallRulesTest, TheKeyAndATokenAreNeverSlowedEvenWhileTheRoomsTriesAreSpentAndTheAddressSlowed) {
    join(1, "Аня", 0, "10.0.0.5");
    const QString token = tokenOf(1);
    rules.disconnected(1, 10, out);
    // Five wrong codes slow this address, and the sixth, at 150, shows it. With the 25 from
    // elsewhere the room's 30 tries are spent as well, so both limits are in force for what
    // follows.
    rules.connected(2, "10.0.0.5", 100);
    for (int attempt = 0; attempt < 5; ++attempt)
        say(2, R"({"v":1,"type":"join","code":"000000","name":"X"})", 100);
    say(2, R"({"v":1,"type":"join","code":"000000","name":"X"})", 150);
    ASSERT_EQ(out.last(2).value("reason").toString(), "слишком много попыток: подождите секунду");
    wrongCodes(25, 200);
    ASSERT_TRUE(rules.view(200).guessingCode);

    joinWith(3, R"("key":"0123456789abcdef","name":"Боря")", 300, "10.0.0.5");
    EXPECT_EQ(out.sent[3][0].value("type").toString(), "joined");
    EXPECT_EQ(out.sent[3][0].value("name").toString(), "Боря");
    joinWith(4, QStringLiteral(R"("code":"000000","token":"%1")").arg(token), 300, "10.0.0.5");
    EXPECT_EQ(out.sent[4][0].value("type").toString(), "joined");
    EXPECT_EQ(out.sent[4][0].value("name").toString(), "Аня");
    joinWith(5, R"("key":"0123456789abcdef","name":"Вера")", 300, "10.0.0.6");
    EXPECT_EQ(out.sent[5][0].value("type").toString(), "joined");
    // This address has no wrong tries behind it, so it is not refused as slowed. The room has no
    // try left to check the code with, so the join is held and nothing at all is sent.
    joinWith(6, R"("code":"482913","name":"Гена")", 300, "10.0.0.7");
    EXPECT_FALSE(out.sent.contains(6)) << "a typed code waits";
    // Аня, Боря and Вера. The held join is not yet a phone.
    EXPECT_EQ(rules.view(300).phones, 3);
}

TEST_F(HallRulesTest, TheRoomsBudgetHoldsManyAddressesToItsFigure) {
    // 400 addresses, each sending a wrong code four times a second on its connection, opening a new
    // one whenever the hall closes it, for two minutes of virtual time.
    constexpr int kAddresses = 400;
    constexpr Millis kSpan = 120'000;
    std::vector<ConnectionId> connection(kAddresses);
    ConnectionId next = 1;
    const auto address = [](int a) {
        return "10.7." + std::to_string(a / 200) + "." + std::to_string(a % 200);
    };
    for (int a = 0; a < kAddresses; ++a)
        rules.connected(connection[std::size_t(a)] = next++, address(a), 0);
    // Without it an answer would be counted again at each step. The entry for a new connection
    // starts at 0, and each message is taken at the step in which it first appears.
    std::map<ConnectionId, std::size_t> counted; // the messages of each connection already looked at
    std::vector<Millis> checked;                 // the instants of the codes found wrong
    bool guessedAllAlong = true;
    for (Millis now = 0; now <= kSpan; now += 250) {
        for (int a = 0; a < kAddresses; ++a) {
            ConnectionId& id = connection[std::size_t(a)];
            // A closed connection is replaced under a new id. Ids are not reused, so the outbox's
            // set of closed ones needs no clearing.
            if (out.closed.contains(id)) {
                rules.disconnected(id, now, out);
                rules.connected(id = next++, address(a), now);
            }
            say(id,
                QStringLiteral(R"({"v":1,"type":"join","code":"%1","name":"Взломщик"})")
                    .arg(100'000 + a * 1000 + int(now / 250) % 1000),
                now);
        }
        // The tick comes after all of the step's messages: it is what checks the held codes once a
        // try has come back.
        rules.tick(now, out);
        for (auto& [id, messages] : out.sent)
            for (std::size_t& seen = counted[id]; seen < messages.size(); ++seen) {
                // Nobody here has the right code, so any "joined" is a fault in the rules.
                // Refusals for being slowed are not counted, since those codes were never checked.
                ASSERT_NE(messages[seen].value("type").toString(), "joined");
                if (messages[seen].value("reason").toString() == "неверный код")
                    checked.push_back(now);
            }
        if (now >= 1000)
            guessedAllAlong = guessedAllAlong && rules.view(now).guessingCode;
    }
    EXPECT_TRUE(guessedAllAlong);
    // In any span, at most the 30 tries held and one a second of it.
    for (Millis from = 0; from <= kSpan; from += 1000)
        for (Millis to = from; to <= kSpan; to += 1000) {
            const auto within = std::count_if(checked.begin(), checked.end(),
                                              [&](Millis at) { return at >= from && at <= to; });
            ASSERT_LE(within, 30 + (to - from) / 1000) << from << ".." << to;
        }
    // 30 held at the start and 120 that came back make 150 at most. The lower bound, 120, shows
    // that a returned try is really used, and that the limit does not simply shut the door.
    EXPECT_LE(checked.size(), std::size_t(30 + kSpan / 1000));
    EXPECT_GE(checked.size(), std::size_t(kSpan / 1000)) << "the budget refills one a second";

    // The guessing stops: the screen's warning goes once every try has come back.
    for (const ConnectionId id : connection)
        rules.disconnected(id, kSpan + 100, out);
    // All 30 come back in 30 s. The two checks stand a second to either side, as the last try was
    // spent near the end of the span and not at a known instant.
    rules.tick(kSpan + 29'000, out);
    EXPECT_TRUE(rules.view(kSpan + 29'000).guessingCode);
    rules.tick(kSpan + 31'000, out);
    EXPECT_FALSE(rules.view(kSpan + 31'000).guessingCode);
}

TEST_F(HallRulesTest, AHeldTypedCodeIsAnsweredOnceTheBudgetAllows) {
    join(1, "Аня", 0);
    EXPECT_FALSE(rules.view(0).guessingCode);
    wrongCodes(29, 1000);
    EXPECT_FALSE(rules.view(1000).guessingCode);
    // A new firstId, as the first call used 9000 to 9005. The warning needs the budget to be
    // empty: with 29 spent and one left there is none.
    wrongCodes(1, 1000, 9500);
    EXPECT_TRUE(rules.view(1000).guessingCode) << "the thirtieth wrong code at once";

    rules.connected(10, "10.0.0.20", 1000);
    say(10, R"({"v":1,"type":"join","code":"111111","name":"Оля"})", 1100);
    say(10, R"({"v":1,"type":"join","code":"482913","name":"Оля"})", 1200); // replaces the held one
    joinWith(11, R"("code":"482913","name":"Петя")", 1300, "10.0.0.21");
    joinWith(12, R"("code":"482913","name":"Уходящий")", 1300, "10.0.0.22");
    rules.disconnected(12, 1400, out, true); // its held join goes with it
    // The tries were spent at 1000, so the first comes back at 2000. At 1750 nothing can be
    // checked yet.
    rules.tick(1750, out);
    EXPECT_FALSE(out.sent.contains(10));
    EXPECT_FALSE(out.sent.contains(11));

    rules.tick(2000, out); // a try has come back: the right codes spend nothing
    // The two messages are "joined" and "wait". Had the earlier join been kept too, a refusal for
    // its code would stand among them.
    ASSERT_EQ(out.sent[10].size(), 2u) << "one answer, to the newest join";
    EXPECT_EQ(out.sent[10][0].value("type").toString(), "joined");
    EXPECT_EQ(out.sent[10][0].value("name").toString(), "Оля");
    EXPECT_EQ(out.sent[11][0].value("name").toString(), "Петя");
    EXPECT_FALSE(out.sent.contains(12));
    EXPECT_EQ(rules.view(2000).phones, 3);

    EXPECT_TRUE(rules.view(2000).guessingCode) << "until every try has come back";
    // All 30 were spent at 1000, so the last is back at 31,000. The two right codes checked at
    // 2000 did not put that off. After that, one wrong code leaves 29, and the warning comes back
    // only once none is left.
    rules.tick(30'999, out);
    EXPECT_TRUE(rules.view(30'999).guessingCode);
    rules.tick(31'000, out);
    EXPECT_FALSE(rules.view(31'000).guessingCode);
    wrongCodes(1, 31'000, 9600);
    EXPECT_FALSE(rules.view(31'000).guessingCode) << "one wrong code is no guessing";
}

TEST_F(HallRulesTest, HeldCodesAreCheckedInTurnAndAHeldOneIsNotLateToJoin) {
    // Every try is gone at 0, so each code after this has to queue.
    wrongCodes(30, 0);
    // Fifteen guessers' codes are held before this phone's.
    for (ConnectionId id = 100; id < 115; ++id)
        joinWith(id, R"("code":"000001","name":"Взломщик")", 100, "10.3.0." + QString::number(id));
    joinWith(1, R"("code":"482913","name":"Оля")", 200, "10.0.0.20");
    Millis answered = 0;
    // A tick each quarter of a second, up to the first answer. 0 means not answered yet, which is
    // why the loop starts at 250.
    for (Millis now = 250; now <= 30'000 && !answered; now += 250) {
        rules.tick(now, out);
        if (out.sent.contains(1))
            answered = now;
    }
    // The tries that come back from 1 s to 15 s go to the fifteen held earlier, one each. At 15 s
    // the last guesser takes the only try, so the right code is reached at 16 s, although it
    // spends nothing itself.
    EXPECT_EQ(answered, 16'000) << "one wrong code checked a second, then this one";
    EXPECT_EQ(out.sent[1][0].value("type").toString(), "joined");
    EXPECT_FALSE(out.closed.contains(1)) << "held for 16 s, past the 10 s to join, and not closed";
    for (ConnectionId id = 100; id < 115; ++id)
        EXPECT_EQ(out.last(id).value("reason").toString(), "неверный код") << id;
}

TEST_F(HallRulesTest, ACodeFromASlowedAddressIsRefusedNotHeld) {
    // 25 from elsewhere and the five below empty the budget, so at 700 the address is slowed and
    // the room is spent at once. The slowing is looked at first: the phone gets an answer and is
    // not left waiting.
    wrongCodes(25, 0);
    rules.connected(1, "10.0.0.9", 0);
    for (int attempt = 0; attempt < 5; ++attempt)
        say(1, R"({"v":1,"type":"join","code":"000000","name":"X"})", 500);
    ASSERT_TRUE(rules.view(500).guessingCode);
    say(1, R"({"v":1,"type":"join","code":"482913","name":"X"})", 700);
    EXPECT_EQ(out.sent[1].size(), 6u);
    EXPECT_EQ(out.last(1).value("reason").toString(), "слишком много попыток: подождите секунду");
    // Otherwise the code at 1500 would be checked right away, and the test would not show that it
    // is held. The address itself is free again by then, a second after its last wrong code at
    // 500.
    wrongCodes(1, 1000, 9700); // the try that came back at 1 s is spent at once
    say(1, R"({"v":1,"type":"join","code":"482913","name":"X"})", 1500);
    EXPECT_EQ(out.sent[1].size(), 6u) << "a second later the address may try: the code is held";
    rules.tick(1750, out);
    EXPECT_EQ(out.sent[1].size(), 6u);
    rules.tick(2000, out); // a try has come back
    EXPECT_EQ(out.lastType(1), "wait");
}

// What the run remembers.

TEST_F(HallRulesTest, APhoneBackAfterItsPlaceWentNeedsAFreePlace) {
    int tokens = 0;
    // Tokens count t1, t2 and so on here, so the joins below can name Аня's outright. With two
    // places, each phone that holds one matters.
    HallRules small{{QStringLiteral("482913"), QStringLiteral("0123456789abcdef")},
                    [&tokens] { return std::string("t").append(std::to_string(++tokens)); },
                    {.phones = 2}};
    const auto joinSmall = [&](ConnectionId id, const QString& fields, Millis now) {
        small.connected(id, "10.0.0.1", now);
        small.received(id, QStringLiteral(R"({"v":1,"type":"join",%1})").arg(fields).toStdString(), now, out);
        return out.sent[id].front().value("type").toString();
    };
    joinSmall(1, R"("code":"482913","name":"Аня")", 0);
    joinSmall(2, R"("code":"482913","name":"Боря")", 0);
    small.disconnected(1, 0, out); // vanished: its place is held for a minute
    // Back after 30 s of its minute. Vanishing again at 30,000 starts a new minute, so the place
    // is held until 90,000.
    EXPECT_EQ(joinSmall(3, R"("code":"482913","token":"t1")", 30'000), "joined") << "its place was held";
    small.disconnected(3, 30'000, out);
    // Keeps Боря from being silent for 60 s by the time of the last joins, so that it is Аня's
    // place that went and not his.
    small.received(2, R"({"v":1,"type":"ping"})", 50'000, out);
    EXPECT_EQ(joinSmall(4, R"("code":"482913","name":"Вера")", 90'000), "joined") << "Аня's place went";
    // The key is right and the token still known, but being remembered is not the same as holding
    // a place: Вера and Боря have both.
    EXPECT_EQ(joinSmall(5, R"("key":"0123456789abcdef","token":"t1")", 91'000), "full");
    EXPECT_TRUE(out.closed.contains(5));
    EXPECT_EQ(small.view(91'000).phones, 2);
}

TEST_F(HallRulesTest, WavesFromOneAddressForgetThatAddresssOldestGonePlayers) {
    join(100'000, "Чужой", 0, "10.0.0.8"); // from another address: gone and silent longest of all
    const QString strangersToken = tokenOf(100'000);
    rules.disconnected(100'000, 0, out, true);
    ConnectionId id = 1;
    std::vector<QString> tokens;
    for (int wave = 0; wave < 12; ++wave) {
        // Waves are 61 s apart, so the places held for the last one are free again. Within a wave
        // the phones come a millisecond apart, which settles who has been gone longest.
        const Millis at = 100 + wave * 61'000;
        for (int i = 0; i < 100; ++i, ++id) {
            ASSERT_EQ(join(id, QStringLiteral("Игрок %1").arg(id), at + i, "10.0.0.7"),
                      QStringLiteral("Игрок %1").arg(id));
            ASSERT_EQ(out.sent[id][0].value("type").toString(), "joined") << "wave " << wave;
            tokens.push_back(tokenOf(id));
            rules.disconnected(id, at + i, out, true);
        }
    }
    // 1200 joins from one address, 100 remembered: the last wave's.
    const Millis now = 100 + 12 * 61'000;
    // Player n's token stands at index n-1, so this is the last player of the last wave. It gives
    // another name as well, to show that the old one comes from memory.
    joinWith(5000, QStringLiteral(R"("code":"482913","name":"Кто-то","token":"%1")").arg(tokens[1199]), now,
             "10.0.0.7");
    EXPECT_EQ(out.sent[5000][0].value("name").toString(), "Игрок 1200") << "the last wave is remembered";
    EXPECT_EQ(out.sent[5000][0].value("token").toString(), tokens[1199]);
    // The token no longer means anything, so this is an ordinary newcomer. It gets "Игрок 1"
    // without a number, as nobody remembered holds that name.
    joinWith(5001, QStringLiteral(R"("code":"482913","name":"Игрок 1","token":"%1")").arg(tokens[0]), now,
             "10.0.0.7");
    EXPECT_EQ(out.sent[5001][0].value("name").toString(), "Игрок 1") << "its name was forgotten with it";
    EXPECT_NE(out.sent[5001][0].value("token").toString(), tokens[0]) << "a new phone";
    // He left before all of the others, so forgetting the oldest of the whole run would have hit
    // him first. The cap looks at the players of one address only.
    joinWith(5002, QStringLiteral(R"("key":"0123456789abcdef","token":"%1")").arg(strangersToken), now,
             "10.0.0.8");
    EXPECT_EQ(out.sent[5002][0].value("name").toString(), "Чужой")
        << "another address's player is not forgotten";
}

TEST_F(HallRulesTest, AnAddressAtItsCapForgetsOnlyPlayersWhoNoLongerHoldTheirPlace) {
    std::vector<QString> tokens;
    for (ConnectionId id = 1; id <= 100; ++id) {
        join(id, QStringLiteral("Игрок %1").arg(id), Millis(id), "10.0.0.7");
        tokens.push_back(tokenOf(id));
        if (id <= 10)
            rules.disconnected(id, Millis(id), out, true);
    }
    // Ninety joined and ten whose page has just left, holding their places: a newcomer joins all the same.
    EXPECT_EQ(join(101, "Новый", 1000, "10.0.0.7"), "Новый");
    joinWith(200, QStringLiteral(R"("code":"482913","token":"%1")").arg(tokens[0]), 2000, "10.0.0.7");
    EXPECT_EQ(out.sent[200][0].value("name").toString(), "Игрок 1") << "still remembered";
    rules.disconnected(200, 2000, out, true);

    // Once their places are no longer held, the one silent longest goes: Игрок 2 (Игрок 1 came back at 2 s).
    for (ConnectionId id = 11; id <= 101; ++id)
        say(id, R"({"v":1,"type":"ping"})", 50'000);
    // Numbered because phone 101 is still here as "Новый". Игрок 1 left again at 2000 and its
    // place ran out at 62,000, but Игрок 2 has been silent since 2 ms, so it goes first.
    EXPECT_EQ(join(102, "Новый", 62'500, "10.0.0.7"), "Новый 2");
    joinWith(201, QStringLiteral(R"("code":"482913","token":"%1")").arg(tokens[1]), 62'500, "10.0.0.7");
    EXPECT_EQ(out.sent[201][0].value("type").toString(), "refused")
        << "forgotten: no name given, none to go back to";
    joinWith(202, QStringLiteral(R"("code":"482913","token":"%1")").arg(tokens[0]), 62'500, "10.0.0.7");
    EXPECT_EQ(out.sent[202][0].value("name").toString(), "Игрок 1");
    EXPECT_EQ(out.sent[202][0].value("token").toString(), tokens[0]);
}

TEST_F(HallRulesTest, JoinedPlayersAreNotCappedPerAddress) {
    // All 200 behind one address, as in a school or a home network. The cap of a hundred is about
    // the players remembered after leaving, so it must not keep out those who are present.
    for (ConnectionId id = 1; id <= 200; ++id)
        ASSERT_EQ(join(id, QStringLiteral("Ученик %1").arg(id), 0, "192.168.0.1"),
                  QStringLiteral("Ученик %1").arg(id));
    EXPECT_EQ(rules.view(0).phones, 200);
}

TEST_F(HallRulesTest, ForgettingAPlayerKeepsTheOthersConnectionsAndRanksTheBoardAnew) {
    int tokens = 0;
    HallRules small{{QStringLiteral("482913"), QStringLiteral("0123456789abcdef")},
                    [&tokens] { return std::string("t").append(std::to_string(++tokens)); },
                    {.phones = 2}}; // remembers ten
    // Each phone has an address of its own, so the cap per address plays no part and just the
    // limit of the whole run is tested.
    const auto joinSmall = [&](ConnectionId id, const QString& name, Millis now) {
        small.connected(id, "10.0.0." + std::to_string(id), now);
        small.received(
            id,
            QStringLiteral(R"({"v":1,"type":"join","code":"482913","name":"%1"})").arg(name).toStdString(),
            now, out);
        return out.sent[id].front().value("type").toString();
    };
    const auto voteSmall = [&](ConnectionId id, int round, int answer, Millis now) {
        small.received(id,
                       QStringLiteral(R"({"v":1,"type":"vote","round":%1,"answer":%2})")
                           .arg(round)
                           .arg(answer)
                           .toStdString(),
                       now, out);
    };
    joinSmall(1, "Старый", 0);
    joinSmall(2, "Игрок", 0);
    small.apply(QuestionShown{.round = 1, .number = 1}, 0, out);
    voteSmall(1, 1, 2, 10);
    voteSmall(2, 1, 3, 10);
    // Старый's vote for 2 is right and Игрок's for 3 is wrong, so the board opens with the player
    // who is about to be forgotten.
    small.apply(Verdict{2, false}, 20, out);
    ASSERT_EQ(small.view(20).board.front().name, "Старый");
    small.disconnected(1, 30, out, true);
    // Two places: with Игрок connected, one guest at a time, each once the one before no longer holds its
    // place.
    for (ConnectionId id = 3; id <= 10; ++id) {
        const Millis at = Millis(id - 2) * 61'000;
        EXPECT_EQ(joinSmall(id, QStringLiteral("Гость %1").arg(id), at), "joined");
        small.disconnected(id, at, out, true);
    }
    // Ten remembered, one connected: the newcomer takes the place of the one gone longest, before Игрок.
    const Millis now = 9 * 61'000;
    // Старый, Игрок and eight guests are the ten. Старый has been gone longest and goes, points
    // and all, and the board stays at ten lines.
    EXPECT_EQ(joinSmall(11, "Новый", now), "joined");
    const HallView view = small.view(now);
    EXPECT_TRUE(std::none_of(view.board.begin(), view.board.end(),
                             [](const BoardLine& line) { return line.name == "Старый"; }));
    EXPECT_EQ(view.board.size(), 10u);

    small.apply(QuestionShown{.round = 2, .number = 2}, now + 100, out);
    // Игрок was remembered right after Старый, so taking Старый out shifts everyone behind. The
    // connection must still lead to its own player: Игрок is right with 4 and the newcomer wrong
    // with 1, so a mix-up would show in the points.
    voteSmall(2, 2, 4, now + 200);
    voteSmall(11, 2, 1, now + 200);
    small.apply(Verdict{4, true}, now + 300, out);
    small.apply(BoardShown{}, now + 400, out);
    EXPECT_EQ(out.last(2).value("you").toObject().value("place").toInt(), 1) << "Игрок's vote stayed Игрок's";
    EXPECT_EQ(out.last(2).value("you").toObject().value("points").toInt(), 1);
    EXPECT_EQ(out.last(11).value("you").toObject().value("points").toInt(), 0);
    EXPECT_EQ(small.view(now + 400).board.front().name, "Игрок");
}

TEST_F(HallRulesTest, ANewcomerStillJoinsAfterWavesFromManyAddresses) {
    // Six waves of 200 phones, each from addresses of its own, joining and leaving a minute apart:
    // 1200 players for the 1000 the run remembers.
    ConnectionId id = 1;
    std::vector<QString> tokens;
    for (int wave = 0; wave < 6; ++wave)
        for (int i = 0; i < 200; ++i, ++id) {
            // 61 s between waves frees the 200 places of the one before. With an address for each
            // phone, no address comes near its own cap, and only the limit of the run can make the
            // rules forget.
            const Millis at = wave * 61'000;
            rules.connected(id, "10." + std::to_string(wave) + ".0." + std::to_string(i), at);
            say(id, QStringLiteral(R"({"v":1,"type":"join","code":"482913","name":"Волна %1"})").arg(id), at);
            ASSERT_EQ(out.sent[id][0].value("type").toString(), "joined") << "wave " << wave;
            tokens.push_back(tokenOf(id));
            rules.disconnected(id, at, out, true);
        }
    // The newcomer is player 1201, so about 201 of the oldest have to go. The tokens tried are
    // from well to either side: the very first player, and number 400, the last of the second
    // wave.
    EXPECT_EQ(join(id, "Новый", 6 * 61'000, "10.99.0.1"), "Новый");
    // The first wave is forgotten, the second remembered.
    joinWith(id + 1, QStringLiteral(R"("code":"482913","token":"%1")").arg(tokens[0]), 6 * 61'000);
    EXPECT_EQ(out.lastType(id + 1), "refused");
    joinWith(id + 2, QStringLiteral(R"("code":"482913","token":"%1")").arg(tokens[399]), 6 * 61'000);
    EXPECT_EQ(out.sent[id + 2][0].value("name").toString(), "Волна 400");
}

// Names that look alike are the same name.

TEST_F(HallRulesTest, ALookAlikeNameIsTakenAndNumbered) {
    // The second of each pair with Latin letters among the Cyrillic ones: M, a, B, o, e, p, T, y.
    const std::pair<QString, QString> alike[] = {
        {QStringLiteral("Маша"), QStringLiteral("M\u0430\u0448\u0430")},
        {QStringLiteral("Маша"), QStringLiteral("маша")},
        {QStringLiteral("Маша"), QStringLiteral("МАША")},
        {QStringLiteral("Вова"), QStringLiteral("Bo\u0432a")},
        {QStringLiteral("Вера"), QStringLiteral("Bepa")},
        {QStringLiteral("Тимур"), QStringLiteral("T\u0438\u043cyp")},
        {QStringLiteral("Петя"), QStringLiteral("\u041fe\u0442\u044f")},
    };
    for (const auto& [first, second] : alike) {
        SCOPED_TRACE(second.toStdString());
        // Guards the table itself: the two must differ as text, or the pair would show no more
        // than that equal names collide.
        ASSERT_NE(first, second);
        // A hall for each pair, as several pairs share a first name and would be numbered on from
        // one another in a common one.
        HallRules room{{QStringLiteral("482913"), QStringLiteral("0123456789abcdef")},
                       [] { return std::string("t"); }};
        RecordingOutbox box;
        for (const auto& [id, name] :
             {std::pair{ConnectionId(1), first}, std::pair{ConnectionId(2), second}}) {
            room.connected(id, "10.0.0.1", 0);
            room.received(id,
                          QStringLiteral(R"({"v":1,"type":"join","code":"482913","name":"%1"})")
                              .arg(name)
                              .toStdString(),
                          0, box);
        }
        EXPECT_EQ(box.sent[1][0].value("name").toString(), first);
        // The number follows the second name as it was sent, foreign letters included. The
        // likeness is used for comparing, not to rewrite what the player typed.
        EXPECT_EQ(box.sent[2][0].value("name").toString(), second + " 2");
    }
    EXPECT_EQ(join(1, "Маша"), "Маша");
    EXPECT_EQ(join(2, "Миша"), "Миша") << "names that differ stay different";
    // This looks like "Маша 2", which nobody has yet, so it is taken as it stands. It matters for
    // the next join, where 2 is then no longer free.
    EXPECT_EQ(join(3, "M\u0430\u0448\u0430 2"), "M\u0430\u0448\u0430 2");
    EXPECT_EQ(join(4, "маша"), "маша 3") << "«Mаша 2» looks like «маша 2»";
}

} // namespace
} // namespace hall
