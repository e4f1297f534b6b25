// The room's vote beside the game, in virtual time: it opens when the four
// answers are shown, holds the contestant's answer until it ends, ends early
// when every phone has voted, and brings the board with the credits.
#include "game/PresentationRules.h"
#include "hall/RoomVote.h"
#include "support/GamePlay.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// Length of the vote in virtual milliseconds. The expected instants below are mostly offsets from
// the moment the answers were shown, so a hold that runs its full length ends at offset 5000.
constexpr int kVoteMs = 5000;

// What the vote posted for the network, by kind, with the instant.
struct Posted {
    // Virtual time taken from the game's own clock when the event was posted, so it can be
    // compared with repaint instants to the millisecond.
    qint64 at;
    std::string what;
};

// Names an event by the position of its alternative in the variant. The list must keep the order
// in which GameEvent declares its alternatives: reordering them there would silently give wrong
// names here, and a new one past the fifth would read beyond the array.
std::string kindOf(const hall::GameEvent& event) {
    static const char* const kinds[] = {"begins", "shown", "closed", "verdict", "board"};
    return kinds[event.index()];
}

// The game with a room of `phones` phones voting beside it.
struct VotingRoom {
    // The callbacks capture `this`, so a room must stay where it was built and not be copied or
    // moved. `phones` is read at each call, which lets a test change it after construction. A
    // `voteMs` of 0 gives a vote without a time limit, which the contestant's answer ends.
    explicit VotingRoom(int voteMs = kVoteMs, const ProgramOptions& options = {})
        : play(options), vote(voteMs, {.post =
                                           [this](hall::GameEvent event) {
                                               posted.push_back({play.now(), kindOf(event)});
                                           },
                                       .phonesInPlay = [this] { return phones; },
                                       .changed = [] {}}) {
        play.program.game.addListener(vote);
        play.program.game.setAnswerHold(&vote);
    }
    // Members are destroyed in reverse order, the vote before the game, so both links are cut here
    // while the two still exist.
    ~VotingRoom() {
        play.program.game.setAnswerHold(nullptr);
        play.program.game.removeListener(vote);
    }

    // Presents question 1 and runs to the end of its presentation; the instant its answers were all shown.
    qint64 presentQuestion() {
        play.present(1);
        play.wait(0);
        return shownAt();
    }
    // Gives the first "shown" posted, so it stays with the first question even after later ones
    // appear. Without one it fails the test and returns 0, letting the caller run on.
    qint64 shownAt() const {
        for (const Posted& p : posted)
            if (p.what == "shown")
                return p.at;
        ADD_FAILURE() << "no question shown";
        return 0;
    }
    // The first forced repaint after `after`: the chosen answer's, when a key acted.
    Repaint firstRepaintAfter(qint64 after) const {
        // The comparison is strict: a repaint at exactly `after` is skipped. When none follows,
        // the instant -1 matches no expected repaint.
        for (const Repaint& repaint : play.run.repaints)
            if (repaint.at > after)
                return repaint;
        return {-1, {}};
    }
    // First event of that kind, or -1 when none was posted, which tests also use to assert that
    // something has not happened yet.
    qint64 postedAt(const std::string& what) const {
        for (const Posted& p : posted)
            if (p.what == what)
                return p.at;
        return -1;
    }

    // Declaration order matters: the vote comes last, so the game, the phone count and the event
    // list its callbacks use are built before it and outlive it.
    GamePlay play;
    int phones = 3;
    std::vector<Posted> posted;
    hall::RoomVote vote;
};

TEST(HallVote, TheContestantsKeyActsWhenTheVoteEnds) {
    const struct {
        const char* what;
        qint64 keyAt; // from the instant the answers were all shown; negative: before it
        // Negative means the phones never all vote in this question; the test then sends word for
        // vote 2 instead, which must change nothing.
        qint64 allVotedAt = -1;
        int phones = 3;
        // Counted from the shown instant, like `closedAt`. With the key at 1000 and all votes in
        // at 2500, both are 2500; with the key at 3000, the vote closes at 2500 and the key acts
        // at 3000.
        qint64 actsAt;
        qint64 closedAt;
    } cases[] = {
        {"a key before the answers waits for the whole vote", -1500, -1, 3, kVoteMs, kVoteMs},
        {"a key during the vote", 1000, -1, 3, kVoteMs, kVoteMs},
        {"a key at the vote's last millisecond", kVoteMs - 1, -1, 3, kVoteMs, kVoteMs},
        {"a key as the vote ends comes before its end and waits for nothing", kVoteMs, -1, 3, kVoteMs,
         kVoteMs},
        {"a key after the vote", kVoteMs + 1, -1, 3, kVoteMs + 1, kVoteMs},
        {"every phone voted: the vote ends early", 1000, 2500, 3, 2500, 2500},
        {"every phone voted before the key", 3000, 2500, 3, 3000, 2500},
        {"a word for another vote ends nothing", 1000, -1, 3, kVoteMs, kVoteMs},
        {"no phone in play: nothing to wait for", 1000, -1, 0, 1000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VotingRoom room;
        room.phones = c.phones;
        // The answers of question 1 are all shown 1000 + 2000 + 3 x 500 ms after its start.
        const qint64 shown = room.play.now() + 4500;
        // Scheduled before the presentation starts, because a key at -1500 falls inside it, 3000
        // ms after its start. The instant is therefore computed ahead, and the assertion on
        // `shownAt` below confirms it.
        room.play.run.typeAt(shown + c.keyAt, room.play.form.form, QStringLiteral("a"));
        if (c.allVotedAt >= 0)
            room.play.run.clock.at(shown + c.allVotedAt, [&room] { room.vote.allVoted(1); });
        else
            room.play.run.clock.at(shown + 2000, [&room] { room.vote.allVoted(2); });
        room.play.present(1);
        room.play.wait(c.keyAt + kVoteMs + 1000 - room.play.now() + shown);
        ASSERT_EQ(room.shownAt(), shown);
        EXPECT_EQ(room.firstRepaintAfter(shown), (Repaint{shown + c.actsAt, QStringLiteral("Form1")}))
            << "nothing is chosen on the scene before the key acts";
        EXPECT_EQ(room.postedAt("closed"), shown + c.closedAt);
    }
}

TEST(HallVote, AVoteUntilTheContestantsAnswerHoldsNothing) {
    VotingRoom room(0);
    const qint64 shown = room.presentQuestion();
    // With no time limit, word that every phone has voted does not close the vote: it is still
    // open at 1000, when the key both acts and closes it.
    room.play.run.clock.at(shown + 700, [&room] { room.vote.allVoted(1); });
    room.play.wait(1000);
    EXPECT_EQ(room.postedAt("closed"), -1) << "the phones may change their minds until the key";
    room.play.type(QStringLiteral("a"));
    EXPECT_EQ(room.firstRepaintAfter(shown), (Repaint{shown + 1000, QStringLiteral("Form1")}));
    EXPECT_EQ(room.postedAt("closed"), shown + 1000);
}

TEST(HallVote, KeysTypedDuringAHoldWaitForIt) {
    VotingRoom room;
    const qint64 shown = room.presentQuestion();
    room.play.run.typeAt(shown + 500, room.play.form.form, room.play.rightKey());
    room.play.run.keyAt(shown + 1000, room.play.form.form, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    room.play.run.keyAt(shown + 1500, room.play.form.form, Qt::Key_F11);
    QString questionDuringHold;
    // Starts as true, and the question text as empty, so the checks fail if the probe never runs.
    bool fullScreenDuringHold = true;
    // Probes one millisecond before the hold ends, when all three keys have been typed and none
    // may have acted.
    room.play.run.clock.at(shown + kVoteMs - 1, [&] {
        questionDuringHold = room.play.state.QuestionNumber.text();
        fullScreenDuringHold = room.play.form.form.fullScreen();
    });
    room.play.wait(kVoteMs + 20'000);
    EXPECT_EQ(questionDuringHold, QStringLiteral("1"));
    EXPECT_FALSE(fullScreenDuringHold);
    EXPECT_TRUE(room.play.form.form.fullScreen());
    EXPECT_EQ(room.play.state.QuestionNumber.text(), QStringLiteral("14"))
        << "Ctrl+Alt+F acted once question 2 was on screen";
}

TEST(HallVote, AKeyRefusedAtTheVotesEndIsRefusedThenAndTheNextActsAtOnce) {
    QTemporaryDir folder;
    // Works on copies, so that a bitmap can be taken away without touching the shared ones.
    for (const char* name : {"11.bmp", "21.bmp", "31.bmp"})
        QFile::copy(QStringLiteral(SLOT_BITMAP_DIR "/") + name, folder.filePath(name));
    VotingRoom room(kVoteMs, {.slotFolder = folder.path()});
    const qint64 shown = room.presentQuestion();
    // Removed only after the presentation has finished, so the refusal comes from the answer key
    // and not from showing the question.
    QFile::rename(folder.filePath("21.bmp"), folder.filePath("21.bmp.away"));
    room.play.run.typeAt(shown + 1000, room.play.form.form, QStringLiteral("a"));
    // -1 tells a probe that never ran from one that found no message.
    qsizetype refusedBeforeTheEnd = -1;
    room.play.run.clock.at(shown + kVoteMs - 1,
                           [&] { refusedBeforeTheEnd = room.play.run.report.texts.size(); });
    room.play.wait(kVoteMs + 100);
    EXPECT_EQ(refusedBeforeTheEnd, 0);
    ASSERT_EQ(room.play.run.report.texts.size(), 1);
    EXPECT_TRUE(room.play.waiting());
    EXPECT_EQ(room.postedAt("closed"), shown + kVoteMs);
    QFile::rename(folder.filePath("21.bmp.away"), folder.filePath("21.bmp"));
    // This is 100 ms after the vote closed. The repaint expected at this very instant shows that
    // the second key meets no new hold.
    const qint64 again = room.play.now();
    room.play.type(QStringLiteral("a"));
    EXPECT_EQ(room.firstRepaintAfter(shown + kVoteMs), (Repaint{again, QStringLiteral("Form1")}));
}

TEST(HallVote, TheBoardComesWithTheFirstCreditsSlideAndGoesWithTheNextGame) {
    VotingRoom room;
    // With no phones each vote closes as it opens, so the answers played on the way to the final
    // screen are not held.
    room.phones = 0;
    const qint64 finalScreen = room.play.finishGame(false);
    hall::HallScreenContent content;
    // Waits up to an absolute instant, one millisecond before the board is due; the next wait of 1
    // crosses that boundary.
    room.play.wait(finalScreen + 4443 - room.play.now());
    room.vote.describe(content, room.play.now());
    EXPECT_FALSE(content.boardShown);
    room.play.wait(1);
    room.vote.describe(content, room.play.now());
    EXPECT_TRUE(content.boardShown);
    EXPECT_EQ(room.postedAt("board"), finalScreen + 4444);
    room.play.press(Qt::Key_N, Qt::ControlModifier);
    // The same content object is filled again, so `describe` has to clear the flag it set earlier.
    room.vote.describe(content, room.play.now());
    EXPECT_FALSE(content.boardShown);
}

TEST(HallVote, TheStripCountsDownInWholeSeconds) {
    VotingRoom room;
    const qint64 shown = room.presentQuestion();
    hall::HallScreenContent content;
    // Seconds are rounded up: 4999 ms left still reads 5, 4000 reads 4, 999 reads 1, and 0 comes
    // only with the close. Rows must be in ascending time, since the loop only moves the clock
    // forward.
    const struct {
        qint64 at;
        hall::VoteMoment moment;
        int secondsLeft;
    } moments[] = {
        {0, hall::VoteMoment::Open, 5},         {1, hall::VoteMoment::Open, 5},
        {1000, hall::VoteMoment::Open, 4},      {4001, hall::VoteMoment::Open, 1},
        {kVoteMs, hall::VoteMoment::Closed, 0},
    };
    for (const auto& m : moments) {
        room.play.wait(shown + m.at - room.play.now());
        room.vote.describe(content, room.play.now());
        EXPECT_EQ(content.moment, m.moment) << m.at;
        EXPECT_EQ(content.secondsLeft, m.secondsLeft) << m.at;
    }
}

} // namespace
