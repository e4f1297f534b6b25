// The room's rules in virtual time: every instant is given, no clock runs.
#include "hall/HallRules.h"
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

    QJsonObject last(ConnectionId id) const { return sent.at(id).back(); }
    QString lastType(ConnectionId id) const {
        return sent.contains(id) ? last(id).value("type").toString() : QString();
    }
};

QuestionShown question(int number) {
    return {number, QStringLiteral("Вопрос %1?").arg(number), {"один", "два", "три", "четыре"}};
}

class HallRulesTest : public ::testing::Test {
  protected:
    HallRules rules{QStringLiteral("1234"), [this] { return "token" + std::to_string(++tokens_); }};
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

  private:
    int tokens_ = 0;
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

    play(question(1), 1000);
    EXPECT_EQ(out.lastType(1), "question");
    EXPECT_EQ(out.last(1).value("number").toInt(), 1);
    EXPECT_FALSE(out.last(1).contains("right")) << "the right answer never goes out before the verdict";
    vote(1, 2, 1500);
    vote(1, 3, 1700); // a change of mind
    vote(2, 3, 1800);
    const HallView open = rules.view(1800);
    EXPECT_TRUE(open.votingOpen);
    EXPECT_EQ(open.voted, 2);
    EXPECT_FALSE(open.showingVote);
    EXPECT_EQ(open.votes, (std::array<int, 4>{})) << "how the room votes stays hidden while voting is open";

    play(AnswerTaken{}, 2000);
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
    play(question(1), 0);
    join(2, "Боря", 100);
    EXPECT_EQ(out.lastType(2), "wait");
    vote(2, 1, 200);
    play(AnswerTaken{}, 300);
    play(Verdict{1, false}, 400);
    EXPECT_EQ(out.lastType(2), "wait") << "no closing or verdict for a question it never saw";
    EXPECT_EQ(rules.view(400).votes[0], 0);

    play(question(2), 500);
    EXPECT_EQ(out.lastType(2), "question");
    vote(2, 4, 600, 2);
    EXPECT_EQ(rules.view(600).voted, 1);
}

TEST_F(HallRulesTest, APhoneThatComesBackWithItsTokenKeepsItsNameAndPoints) {
    join(1, "Аня");
    const QString token = out.sent[1].front().value("token").toString();
    play(question(1), 0);
    vote(1, 2, 100);
    rules.disconnected(1, 200); // a locked screen mid-vote: the vote stays
    play(AnswerTaken{}, 300);
    play(Verdict{2, false}, 400);
    play(question(2), 500);
    vote(1, 1, 550, 2);
    EXPECT_EQ(rules.view(550).voted, 0) << "a gone connection votes no more";

    rules.connected(5, "10.0.0.1", 600);
    say(5, QStringLiteral(R"({"v":1,"type":"join","code":"1234","token":"%1"})").arg(token), 600);
    EXPECT_EQ(out.sent[5][0].value("name").toString(), "Аня");
    EXPECT_EQ(out.lastType(5), "question") << "it is back in the open vote";
    vote(5, 3, 700, 2);
    play(AnswerTaken{}, 800);
    play(Verdict{3, true}, 900);
    const QJsonObject board = out.last(5);
    EXPECT_EQ(board.value("type").toString(), "board");
    EXPECT_EQ(board.value("you").toObject().value("points").toInt(), 2);
    EXPECT_EQ(rules.view(900).phones, 1);
}

TEST_F(HallRulesTest, TheBoardRanksByPointsThenByTheTimeRightAnswersTook) {
    join(1, "Медленный");
    join(2, "Быстрый");
    join(3, "Мимо");
    play(question(1), 0);
    vote(1, 1, 4000);
    vote(2, 1, 1000);
    vote(3, 2, 10);
    play(AnswerTaken{}, 5000);
    play(Verdict{1, true}, 6000);
    const HallView view = rules.view(6000);
    ASSERT_TRUE(view.showingBoard);
    ASSERT_EQ(view.board.size(), 3u);
    EXPECT_EQ(view.board[0].name, "Быстрый");
    EXPECT_EQ(view.board[1].name, "Медленный");
    EXPECT_EQ(view.board[2].name, "Мимо");
    EXPECT_EQ(out.last(1).value("you").toObject().value("place").toInt(), 2);
    EXPECT_FALSE(out.last(1).value("final").toBool());

    // The next game: points go on, the game's own start again.
    play(question(1), 7000);
    vote(3, 4, 8500, 2);
    play(AnswerTaken{}, 8600);
    play(Verdict{4, true}, 8700);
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
        play(question(1), game * 1000);
        play(AnswerTaken{}, game * 1000 + 1);
        play(Verdict{1, true}, game * 1000 + 2);
        EXPECT_EQ(out.last(1).value("final").toBool(), game == 7) << "game " << game;
    }
}

TEST_F(HallRulesTest, AJumpToAnotherQuestionLeavesTheOpenVoteWithoutAVerdict) {
    join(1, "Аня");
    play(question(3), 0);
    vote(1, 1, 100);
    play(question(14), 200);
    EXPECT_EQ(out.last(1).value("number").toInt(), 14);
    EXPECT_EQ(out.last(1).value("choice").toInt(), 0);
    play(AnswerTaken{}, 300);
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
    play(question(1), 0);
    for (int i = 0; i < 8; ++i)
        say(1, R"({"v":1,"type":"ping"})", 100);
    vote(1, 2, 100); // the tenth message of the second: taken
    vote(1, 3, 100); // the eleventh: dropped
    play(AnswerTaken{}, 200);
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

} // namespace
} // namespace hall
