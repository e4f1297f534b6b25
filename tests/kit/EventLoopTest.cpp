// Chains, queued events, timers and the error report, in virtual time.
#include "kit/Error.h"
#include "kit/Timer.h"
#include "support/QtPrinters.h"
#include "support/VirtualRun.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using testing_support::VirtualRun;

namespace {

struct Log {
    // Held by reference, so the run must outlive the log. Entries start with the virtual time at
    // which add is called, as in "50 chain starts".
    VirtualRun& run;
    QStringList entries;
    void add(const QString& what) { entries << QStringLiteral("%1 %2").arg(run.clock.now()).arg(what); }
};

TEST(EventLoop, EventsDuringAPauseWaitForTheChainInputFirst) {
    VirtualRun run;
    Log log{run};
    // Switched on from the start, at time 0, so ticks fall due at 100, 200 and so on.
    kit::Timer timer(QStringLiteral("T"), 100, true);
    timer.setOnTick([&] { log.add(QStringLiteral("tick")); });
    run.clock.at(50, [&] {
        // The clock's callback merely queues the chain; the loop runs it, as it does the two keys
        // below.
        run.app.loop().post([&] {
            log.add(QStringLiteral("chain starts"));
            // Holds the chain from 50 to 1050. The keys posted at 300 and 700 arrive meanwhile but
            // must wait until the chain has ended.
            kit::pause(1000);
            log.add(QStringLiteral("chain ends"));
        });
    });
    run.clock.at(300, [&] { run.app.loop().post([&] { log.add(QStringLiteral("key 1")); }); });
    run.clock.at(700, [&] { run.app.loop().post([&] { log.add(QStringLiteral("key 2")); }); });
    // The late tick does not shift the rhythm: the next one comes at 1100, not at 1050 + 100 =
    // 1150. Stopping at 1140 leaves out both 1150 and the regular tick at 1200.
    run.clock.runTo(1140);
    // Ten ticks fell due during the pause; they collapse into one, after both keys.
    EXPECT_EQ(log.entries, QStringList({"50 chain starts", "1050 chain ends", "1050 key 1", "1050 key 2",
                                        "1050 tick", "1100 tick"}));
}

TEST(VirtualClock, AnInputAndATickDueAtTheSameInstantTakeTheInputFirst) {
    VirtualRun run;
    Log log{run};
    kit::Timer timer(QStringLiteral("T"), 100, true); // scheduled before the input
    timer.setOnTick([&] { log.add(QStringLiteral("tick")); });
    run.clock.at(100, [&] { run.app.loop().post([&] { log.add(QStringLiteral("key")); }); });
    // runTo includes what is due at the very instant it stops at, or neither entry would appear.
    run.clock.runTo(100);
    EXPECT_EQ(log.entries, QStringList({"100 key", "100 tick"}));
}

// One timer scenario: script sets up the switching before the clock moves, and ticks lists the
// instants expected up to 2000. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct TimerCase {
    const char* name;
    std::function<void(kit::Timer&, VirtualRun&)> script;
    std::vector<qint64> ticks;
};

class TimerSemantics : public testing::TestWithParam<TimerCase> {};

TEST_P(TimerSemantics, TicksAtTheseInstants) {
    VirtualRun run;
    kit::Timer timer(QStringLiteral("T"), 500, false);
    std::vector<qint64> ticks;
    timer.setOnTick([&] { ticks.push_back(run.clock.now()); });
    // Runs after the recording handler is set and before time passes, so a direct setEnabled in a
    // script takes effect at 0.
    GetParam().script(timer, run);
    run.clock.runTo(2000);
    EXPECT_EQ(ticks, GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Timer, TimerSemantics,
    testing::Values(TimerCase{"OnStartsAFullInterval",
                              [](kit::Timer& t, VirtualRun& r) {
                                  // The first tick is at 100 + 500 = 600; the one after 1600 would
                                  // be at 2100, past the end of the run.
                                  r.clock.at(100, [&t] { t.setEnabled(true); });
                              },
                              {600, 1100, 1600}},
                    TimerCase{"OnAgainChangesNothing",
                              [](kit::Timer& t, VirtualRun& r) {
                                  r.clock.at(0, [&t] { t.setEnabled(true); });
                                  // The timer is already on. If this restarted the interval, the
                                  // second tick would come at 800 instead of 1000.
                                  r.clock.at(300, [&t] { t.setEnabled(true); });
                              },
                              {500, 1000, 1500, 2000}},
                    TimerCase{"OffDropsTheIntervalInProgress",
                              [](kit::Timer& t, VirtualRun& r) {
                                  r.clock.at(0, [&t] { t.setEnabled(true); });
                                  // 400 of the second interval have passed by now and are
                                  // forgotten. Switching on at 1200 gives 1200 + 500 = 1700;
                                  // keeping the remaining 100 would give 1300.
                                  r.clock.at(900, [&t] { t.setEnabled(false); });
                                  r.clock.at(1200, [&t] { t.setEnabled(true); });
                              },
                              {500, 1700}},
                    TimerCase{"OffInItsOwnTickFiresOnce",
                              [](kit::Timer& t, VirtualRun&) {
                                  t.setEnabled(true);
                                  t.setOnTick([&t] { t.setEnabled(false); });
                              },
                              {}},
                    TimerCase{"ALateTickWaitingIsDroppedWhenSwitchedOff",
                              [](kit::Timer& t, VirtualRun& r) {
                                  t.setEnabled(true);
                                  // The chain lasts from 400 to 600. Switching off at its end must
                                  // also discard the tick already waiting, or 600 would be
                                  // recorded once the loop is free.
                                  r.clock.at(400, [&t, &r] {
                                      r.app.loop().post([&t] {
                                          kit::pause(200); // the tick falls due at 500 and waits
                                          t.setEnabled(false);
                                      });
                                  });
                              },
                              {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EventLoop, AnErrorEndsItsChainIsReportedAndTheLoopGoesOn) {
    VirtualRun run;
    QStringList done;
    run.clock.at(10, [&] {
        run.app.loop().post([&] {
            done << QStringLiteral("before");
            throw kit::Error(QStringLiteral("Stream read error"));
        });
    });
    // Posted after the throw at 10, so it runs only if the loop survived the error.
    run.clock.at(20, [&] { run.app.loop().post([&] { done << QStringLiteral("next event"); }); });
    run.clock.runTo(30);
    EXPECT_EQ(done, QStringList({"before", "next event"}));
    // The run's report collects the texts, and the full stop missing from the thrown message has
    // been added.
    EXPECT_EQ(run.report.texts, QStringList({"Stream read error."}));
}

TEST(ErrorReport, TheBoxHasTheTitleAsCaptionTheErrorIconAndOnlyOk) {
    VirtualRun run;
    run.app.setTitle(QStringLiteral("Заголовок"));
    // The checks on the box sit in a callback, so without this flag a box that was never found
    // would let the test pass.
    bool seen = false;
    QTimer look; // fires inside the box's own loop, while the box waits for the player
    look.setSingleShot(true);
    look.callOnTimeout([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Заголовок"));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(box->text(), QStringLiteral("Stream read error."));
        // Closes the box, which lets the show call below return.
        box->done(QMessageBox::Ok);
    });
    // A run that ended in an earlier test asked Qt to quit, and until Qt's own
    // loop runs again every nested loop returns at once: show the box from there.
    QTimer::singleShot(0, &look, [&] {
        // Must be started before show, which does not return until the box is closed. The timer
        // then fires from the box's own loop.
        look.start(0);
        kit::MessageBoxReport().show(QStringLiteral("Stream read error"));
        // Ends the exec below, which would otherwise go on waiting after the box has gone.
        QCoreApplication::exit();
    });
    QApplication::exec();
    EXPECT_TRUE(seen);
}

TEST(ErrorReport, AppendsAFullStopOnlyAfterCharactersSortingAfterIt) {
    // The last character is compared with '.', code 46. A blank (32) and a comma (44) sort before
    // it and get nothing, nor does a full stop itself. A slash (47) is the first to get one, and
    // digits and Cyrillic letters lie higher. An empty message has no last character and stays
    // empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Bitmap image is not valid", "Bitmap image is not valid."},
        {"Ends with a full stop.", "Ends with a full stop."},
        {"Ends with a blank ", "Ends with a blank "},
        {"Ends with a comma,", "Ends with a comma,"},
        {"Ends with a slash/", "Ends with a slash/."},
        {"Ends with a digit 7", "Ends with a digit 7."},
        {"Кириллица", "Кириллица."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(kit::reportText(QString::fromUtf8(message)), QString::fromUtf8(shown)) << message;
}

} // namespace
