// Monkey runs: whole runs of the program with random input, in virtual time.
// A failing seed names itself; BRANNOVIK_MONKEY_SEED=<seed> replays it alone:
//   BRANNOVIK_MONKEY_SEED=123 build/test/brannovik_tests --gtest_filter='Monkey.Replay'
#include "monkey/MonkeyRun.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

constexpr int kShards = 10;
constexpr int kRunsPerShard = 100;

void expectClean(quint32 seed, const monkey::MonkeyResult& result) {
    EXPECT_TRUE(result.problems.isEmpty())
        << "seed " << seed << " (replay: BRANNOVIK_MONKEY_SEED=" << seed
        << " brannovik_tests --gtest_filter=Monkey.Replay): " << result.problems.join("; ").toStdString();
}

class MonkeyShard : public testing::TestWithParam<int> {};

TEST_P(MonkeyShard, WholeRunsWithRandomInputKeepEveryInvariant) {
    int games = 0, events = 0, closed = 0;
    for (int run = 0; run < kRunsPerShard; ++run) {
        const quint32 seed = quint32(GetParam() * kRunsPerShard + run + 1);
        const monkey::MonkeyResult result = monkey::runMonkey(seed);
        expectClean(seed, result);
        games += result.games;
        events += result.events;
        closed += result.closed;
    }
    RecordProperty("games", games);
    RecordProperty("events", events);
    RecordProperty("closed", closed);
    // Most runs get through seven games; a few are closed early.
    EXPECT_GT(games, kRunsPerShard * 5);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyShard, testing::Range(0, kShards));

TEST(Monkey, Replay) {
    const QByteArray seed = qgetenv("BRANNOVIK_MONKEY_SEED");
    if (seed.isEmpty())
        GTEST_SKIP() << "set BRANNOVIK_MONKEY_SEED to replay one run";
    const monkey::MonkeyResult result = monkey::runMonkey(seed.toUInt());
    std::printf("seed %s: %d events, %d games, %s\n", seed.constData(), result.events, result.games,
                result.closed ? "closed" : "not closed");
    expectClean(seed.toUInt(), result);
}

} // namespace
