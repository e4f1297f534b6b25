// A pause that something outside the chain may end early, on both clocks:
// what happens meanwhile is asked after each thing, and input still waits
// for the chain.
#include "kit/Application.h"
#include "kit/RealClock.h"
#include "support/VirtualRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

using testing_support::RecordingReport;
using testing_support::VirtualRun;

TEST(Hold, OnTheVirtualClockEndsAtTheReleaseOrAtItsLimit) {
    const struct {
        const char* what;
        qint64 releaseAt; // -1: never
        qint64 endsAt;
        QStringList during; // what happened during the hold
    } cases[] = {
        {"released early", 300, 300, {}},
        {"released at its last millisecond", 999, 999, {"600"}},
        {"never released", -1, 1000, {"600"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualRun run;
        bool released = false;
        if (c.releaseAt >= 0)
            run.clock.at(c.releaseAt, [&] { released = true; });
        QStringList log;
        run.clock.at(100, [&] { run.app.loop().post([&] { log << QStringLiteral("key"); }); });
        run.clock.at(600, [&] { log << QStringLiteral("600"); });
        run.app.loop().post([&] {
            kit::pauseUntil(1000, [&] { return released; });
            log << QStringLiteral("held until %1").arg(run.clock.now());
            kit::pause(50);
            log << QStringLiteral("paused until %1").arg(run.clock.now());
        });
        EXPECT_EQ(log, c.during + QStringList({QStringLiteral("held until %1").arg(c.endsAt),
                                               QStringLiteral("paused until %1").arg(c.endsAt + 50), "key"}));
    }
}

// No waiting on the wall clock here: the release is queued from another
// thread at once, and the limit is far beyond any machine's delay.
TEST(Hold, OnTheRealClockACallQueuedFromAnotherThreadReleasesItAndInputWaits) {
    kit::RealClock clock;
    RecordingReport report;
    kit::Application app(clock, report, kit::Random(1), QString());
    std::atomic<bool> released = false;
    QStringList log;
    QElapsedTimer held;
    app.loop().post([&] {
        app.loop().post([&] { log << QStringLiteral("key"); });
        std::thread network([&] {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&] { released = true; }, Qt::QueuedConnection);
        });
        held.start();
        kit::pauseUntil(60'000, [&] { return released.load(); });
        network.join();
        log << QStringLiteral("released");
    });
    EXPECT_LT(held.elapsed(), 30'000);
    EXPECT_EQ(log, QStringList({"released", "key"}));
}

} // namespace
