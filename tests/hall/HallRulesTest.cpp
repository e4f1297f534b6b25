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

struct RecordingOutbox : Outbox {
    std::map<ConnectionId, std::vector<QJsonObject>> sent;
    std::set<ConnectionId> closed;

    void send(ConnectionId to, std::string text) override {
        sent[to].push_back(QJsonDocument::fromJson(QByteArray::fromStdString(text)).object());
    }
    void close(ConnectionId connection) override { closed.insert(connection); }
    void allVoted(int round) override { allVotedRounds.push_back(round); }
    std::vector<int> allVotedRounds;

    QJsonObject last(ConnectionId id) const { return sent.at(id).back(); }
    QString lastType(ConnectionId id) const {
        return sent.contains(id) ? last(id).value("type").toString() : QString();
    }
};

class HallRulesTest : public ::testing::Test {
  protected:
    HallRules rules{{QStringLiteral("1234"), QStringLiteral("0123456789abcdef")}, [this] { return "token" + std::to_string(++tokens_); }};
    RecordingOutbox out;

    void say(ConnectionId id, const QString& json, Millis now = 0) {
        rules.received(id, json.toStdString(), now, out);
    }
    // Connects and joins; returns the name the hall gave.
    QString join(ConnectionId id, const QString& name, Millis now = 0, const QString& address = "10.0.0.1") {
        rules.connected(id, address.toStdString(), now);
        say(id, QStringLiteral(R"({"v":1,"type":"join","code":"1234","name":"%1"})").arg(name), now);
        return out.sent[id].front().value("name").toString();
    }
    void vote(ConnectionId id, int answer, Millis now, int round = 1) {
        say(id, QStringLiteral(R"({"v":1,"type":"vote","round":%1,"answer":%2})").arg(round).arg(answer),
            now);
    }
    void play(const GameEvent& event, Millis now = 0) { rules.apply(event, now, out); }
    // Shows question `number`, the run's next vote, lasting `voteMs` (0: until the contestant's answer).
    void ask(int number, Millis now, int voteMs = 0) {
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
    say(1, R"({"v":1,"type":"join","code":"9999","name":"Маша"})");
    EXPECT_EQ(out.lastType(1), "refused");
    EXPECT_EQ(out.last(1).value("reason").toString(), "неверный код");
    say(1, R"({"v":1,"type":"join","code":"1234","name":"  Маша "})");
    EXPECT_EQ(out.sent[1][1].value("type").toString(), "joined");
    EXPECT_EQ(out.sent[1][1].value("name").toString(), "Маша");
    EXPECT_EQ(out.lastType(1), "wait");

    EXPECT_EQ(join(2, "маша"), "маша 2");
    EXPECT_EQ(join(3, "<b>Ира</b>"), "<b>Ира</b>");
    EXPECT_EQ(rules.view(0).phones, 3);
}

TEST_F(HallRulesTest, RefusesNamesOutsideTheRules) {
    const QString refusals[] = {"",          "   ",      "123456789012345678901", "a\\u0007b", "emoji 😀",
                                "a\\u00adb", "a\\u2028b"};
    ConnectionId id = 1;
    for (const QString& name : refusals) {
        SCOPED_TRACE(name.toStdString());
        rules.connected(id, "10.0.0.1", 0);
        say(id, QStringLiteral(R"({"v":1,"type":"join","code":"1234","name":"%1"})").arg(name));
        EXPECT_EQ(out.lastType(id), "refused");
        EXPECT_FALSE(out.closed.contains(id));
        ++id;
    }
    EXPECT_EQ(join(id, "Ёж №5, «Ира» — да!"), "Ёж №5, «Ира» — да!");
    EXPECT_EQ(join(id + 1, "12345678901234567890"), "12345678901234567890");
}

TEST_F(HallRulesTest, VotingOpensWithTheAnswersAndClosesWithTheContestantsAnswer) {
    join(1, "Аня");
    join(2, "Боря");
    join(3, "Вера");
    vote(1, 2, 100);
    EXPECT_EQ(rules.view(100).voted, 0) << "no vote before the question";

    ask(1, 1000);
    EXPECT_EQ(out.lastType(1), "question");
    EXPECT_EQ(out.last(1).value("number").toInt(), 1);
    EXPECT_FALSE(out.last(1).contains("right")) << "the right answer never goes out before the verdict";
    vote(1, 2, 1500);
    vote(1, 3, 1700); // a change of mind
    vote(2, 3, 1800);
    const HallView open = rules.view(1800);
    EXPECT_EQ(open.voted, 2);
    EXPECT_FALSE(open.showingVote);
    EXPECT_EQ(open.votes, (std::array<int, 4>{})) << "how the room votes stays hidden while voting is open";

    play(VoteClosed{}, 2000);
    EXPECT_EQ(out.lastType(1), "closed");
    EXPECT_EQ(out.last(1).value("choice").toInt(), 3);
    vote(3, 1, 2001);
    EXPECT_EQ(rules.view(2001).voted, 2) << "a vote after the close does not count";

    play(Verdict{3, false}, 3000);
    EXPECT_EQ(out.lastType(2), "verdict");
    EXPECT_EQ(out.last(2).value("right").toInt(), 3);
    EXPECT_EQ(out.last(3).value("choice").toInt(), 0);
    const HallView judged = rules.view(3000);
    EXPECT_TRUE(judged.showingVote);
    EXPECT_EQ(judged.votes, (std::array<int, 4>{0, 0, 2, 0}));
    EXPECT_EQ(judged.rightAnswer, 3);
}

TEST_F(HallRulesTest, ALateJoinerPlaysFromTheNextQuestion) {
    join(1, "Аня");
    ask(1, 0);
    join(2, "Боря", 100);
    EXPECT_EQ(out.lastType(2), "wait");
    vote(2, 1, 200);
    play(VoteClosed{}, 300);
    play(Verdict{1, false}, 400);
    EXPECT_EQ(out.lastType(2), "wait") << "no closing or verdict for a question it never saw";
    EXPECT_EQ(rules.view(400).votes[0], 0);

    ask(2, 500);
    EXPECT_EQ(out.lastType(2), "question");
    vote(2, 4, 600, 2);
    EXPECT_EQ(rules.view(600).voted, 1);
}

TEST_F(HallRulesTest, APhoneThatComesBackWithItsTokenKeepsItsNameAndPoints) {
    join(1, "Аня");
    const QString token = out.sent[1].front().value("token").toString();
    ask(1, 0);
    vote(1, 2, 100);
    rules.disconnected(1, 200, out); // a locked screen mid-vote: the vote stays
    play(VoteClosed{}, 300);
    play(Verdict{2, false}, 400);
    ask(2, 500);
    vote(1, 1, 550, 2);
    EXPECT_EQ(rules.view(550).voted, 0) << "a gone connection votes no more";

    rules.connected(5, "10.0.0.1", 600);
    say(5, QStringLiteral(R"({"v":1,"type":"join","code":"1234","token":"%1"})").arg(token), 600);
    EXPECT_EQ(out.sent[5][0].value("name").toString(), "Аня");
    EXPECT_EQ(out.lastType(5), "question") << "it is back in the open vote";
    vote(5, 3, 700, 2);
    play(VoteClosed{}, 800);
    play(Verdict{3, true}, 900);
    play(BoardShown{}, 950);
    const QJsonObject board = out.last(5);
    EXPECT_EQ(board.value("type").toString(), "board");
    EXPECT_EQ(board.value("you").toObject().value("points").toInt(), 2);
    EXPECT_EQ(rules.view(900).phones, 1);
}

TEST_F(HallRulesTest, TheBoardRanksByPointsThenByTheTimeRightAnswersTook) {
    join(1, "Медленный");
    join(2, "Быстрый");
    join(3, "Мимо");
    ask(1, 0);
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
    vote(3, 4, 8500, 2);
    play(VoteClosed{}, 8600);
    play(Verdict{4, true}, 8700);
    play(BoardShown{}, 8800);
    const QJsonArray top = out.last(3).value("top").toArray();
    EXPECT_EQ(top[0].toObject().value("name").toString(), "Быстрый");
    EXPECT_EQ(top[0].toObject().value("points").toInt(), 1);
    EXPECT_EQ(top[0].toObject().value("game").toInt(), 0);
    EXPECT_EQ(top[1].toObject().value("name").toString(), "Мимо") << "1.5 s beats 4 s";
    EXPECT_EQ(out.last(3).value("you").toObject().value("game").toInt(), 1);
}

TEST_F(HallRulesTest, TheSeventhGamesBoardIsTheFinalOne) {
    join(1, "Аня");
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
    ask(14, 200);
    EXPECT_EQ(out.last(1).value("number").toInt(), 14);
    EXPECT_EQ(out.last(1).value("choice").toInt(), 0);
    play(VoteClosed{}, 300);
    play(Verdict{1, false}, 400);
    EXPECT_EQ(rules.view(400).votes, (std::array<int, 4>{})) << "the earlier vote is not this question's";
}

TEST_F(HallRulesTest, WrongCodesFromOneAddressAreSlowedAfterFive) {
    rules.connected(1, "10.0.0.9", 0);
    for (int attempt = 0; attempt < 5; ++attempt)
        say(1, R"({"v":1,"type":"join","code":"0000","name":"X"})", attempt * 10);
    say(1, R"({"v":1,"type":"join","code":"1234","name":"X"})", 500);
    EXPECT_EQ(out.last(1).value("reason").toString(), "слишком много попыток: подождите секунду");
    join(2, "Y", 500, "10.0.0.10");
    EXPECT_EQ(out.sent[2][0].value("type").toString(), "joined") << "other addresses are not slowed";
    say(1, R"({"v":1,"type":"join","code":"0000","name":"X"})", 1040);
    EXPECT_EQ(out.last(1).value("reason").toString(), "неверный код") << "one try a second";
    say(1, R"({"v":1,"type":"join","code":"1234","name":"X"})", 1100);
    EXPECT_EQ(out.last(1).value("reason").toString(), "слишком много попыток: подождите секунду");
    say(1, R"({"v":1,"type":"join","code":"1234","name":"X"})", 2040);
    EXPECT_EQ(out.lastType(1), "wait");
}

TEST_F(HallRulesTest, AMessageThatIsNotOfTheProtocolClosesThatConnectionOnly) {
    const std::string oversized = R"({"v":1,"type":"ping","pad":")" + std::string(1000, 'x') + "\"}";
    const std::string messages[] = {
        "not json",
        "[1,2]",
        R"({"v":2,"type":"ping"})",
        R"({"v":1,"type":"dance"})",
        R"({"v":1,"type":"vote","round":1,"answer":5})",
        R"({"v":1,"type":"vote","round":1.5,"answer":1})",
        R"({"v":1,"type":"join","code":1234,"name":"X"})",
        oversized,
    };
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
    for (int i = 0; i < 8; ++i)
        say(1, R"({"v":1,"type":"ping"})", 100);
    vote(1, 2, 100); // the tenth message of the second: taken
    vote(1, 3, 100); // the eleventh: dropped
    play(VoteClosed{}, 200);
    EXPECT_EQ(out.last(1).value("choice").toInt(), 2);
    for (int i = 0; i < 20; ++i)
        say(1, R"({"v":1,"type":"ping"})", 1000 + i);
    EXPECT_FALSE(out.closed.contains(1)) << "two seconds of flooding";
    for (int i = 0; i < 10; ++i)
        say(1, R"({"v":1,"type":"ping"})", 2000 + i);
    EXPECT_FALSE(out.closed.contains(1));
    say(1, R"({"v":1,"type":"ping"})", 2500);
    EXPECT_TRUE(out.closed.contains(1)) << "the third second in a row";
}

TEST_F(HallRulesTest, PingsAndPongsCountAgainstTheRate) {
    join(1, "Аня"); // the first message of its first second
    ask(1, 0);
    for (int i = 0; i < 9; ++i)
        rules.controlFrame(1, 100, out);
    vote(1, 2, 100); // the eleventh: dropped
    play(VoteClosed{}, 200);
    EXPECT_EQ(out.last(1).value("choice").toInt(), 0);
    for (const Millis second : {1000, 2000})
        for (int i = 0; i < 11; ++i)
            rules.controlFrame(1, second + i, out);
    EXPECT_TRUE(out.closed.contains(1)) << "the third second of pings in a row";
}

TEST_F(HallRulesTest, AQuietSecondEndsAFlood) {
    join(1, "Аня");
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
    rules.tick(10000, out);
    EXPECT_TRUE(out.closed.contains(1));
    rules.tick(15000, out);
    EXPECT_FALSE(out.closed.contains(2));
}

TEST_F(HallRulesTest, TheHallHoldsTwoHundredPhonesAndASilentOneFreesItsPlace) {
    for (ConnectionId id = 1; id <= 200; ++id)
        join(id, QStringLiteral("Игрок %1").arg(id), 1000);
    rules.connected(201, "10.0.0.1", 1000);
    say(201, R"({"v":1,"type":"join","code":"1234","name":"Лишний"})", 1000);
    EXPECT_EQ(out.lastType(201), "full");
    EXPECT_TRUE(out.closed.contains(201));

    for (ConnectionId id = 2; id <= 200; ++id)
        say(id, R"({"v":1,"type":"ping"})", 50'000);
    rules.tick(60'999, out);
    EXPECT_FALSE(out.closed.contains(1));
    rules.tick(61'000, out);
    EXPECT_TRUE(out.closed.contains(1)) << "silent for 60 s";
    EXPECT_EQ(rules.view(61'000).phones, 199);
    EXPECT_EQ(join(202, "Новый", 61'000), "Новый");
}

TEST_F(HallRulesTest, ATimedVoteTellsWhatIsLeftAndEndsEarlyOnceEveryPhoneInPlayVoted) {
    join(1, "Аня");
    join(2, "Боря");
    join(3, "Вера");
    ask(1, 1000, 20'000);
    EXPECT_EQ(out.last(1).value("left").toInt(), 20'000);
    rules.disconnected(3, 1200, out); // vanished: in play for 60 s
    vote(1, 2, 1500);
    vote(2, 1, 1600);
    EXPECT_TRUE(out.allVotedRounds.empty()) << "a vanished phone keeps the vote open";

    const QString token = out.sent[3].front().value("token").toString();
    rules.connected(4, "10.0.0.1", 6000);
    say(4, QStringLiteral(R"({"v":1,"type":"join","code":"1234","token":"%1"})").arg(token), 6000);
    EXPECT_EQ(out.lastType(4), "question");
    EXPECT_EQ(out.last(4).value("left").toInt(), 15'000) << "back mid-vote, it gets what is left";
    vote(4, 3, 6500);
    vote(4, 4, 6600); // a change of mind is no second word
    EXPECT_EQ(out.allVotedRounds, std::vector<int>{1});
}

TEST_F(HallRulesTest, APageThatLeavesNoLongerCountsNorHoldsTheVoteButKeepsItsPlaceAWhile) {
    HallRules small{{QStringLiteral("1234"), QStringLiteral("0123456789abcdef")}, [] { return std::string("t"); }, {.phones = 2}};
    const auto joinSmall = [&](ConnectionId id, const QString& name, Millis now) {
        small.connected(id, "10.0.0.1", now);
        small.received(
            id, QStringLiteral(R"({"v":1,"type":"join","code":"1234","name":"%1"})").arg(name).toStdString(),
            now, out);
    };
    joinSmall(1, "Аня", 0);
    joinSmall(2, "Боря", 0);
    small.apply(QuestionShown{.round = 1, .number = 1, .voteMs = 20'000}, 0, out);
    small.received(1, R"({"v":1,"type":"vote","round":1,"answer":2})", 100, out);
    small.disconnected(2, 200, out, true);
    EXPECT_EQ(small.view(200).phones, 1) << "out of the count at once";
    EXPECT_EQ(out.allVotedRounds, std::vector<int>{1});
    joinSmall(3, "Вера", 300);
    EXPECT_EQ(out.lastType(3), "full") << "the place is held for the silent limit";
    joinSmall(4, "Вера", 60'200);
    EXPECT_EQ(out.sent[4].front().value("type").toString(), "joined");
}

TEST_F(HallRulesTest, OnlyATimedVoteWithPhonesToWaitForIsNotOverAtOnce) {
    ask(1, 0, 20'000);
    EXPECT_EQ(out.allVotedRounds, std::vector<int>{1}) << "no phone in play: nothing to wait for";
    join(1, "Аня", 100);
    ask(2, 200);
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
    play(BoardShown{}, 4744);
    EXPECT_EQ(out.lastType(1), "board");
    EXPECT_TRUE(rules.view(4744).showingVote) << "the bars stay under the board";
    play(QuestionBegins{1}, 9000);
    EXPECT_FALSE(rules.view(9000).showingVote);
    join(2, "Боря", 9100);
    EXPECT_EQ(out.lastType(2), "wait") << "a phone that joins once the next question begins waits for it";
}

} // namespace
} // namespace hall
