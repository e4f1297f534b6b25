// Speed of loading a question set: the largest set there can be (every level at
// PoolCapacity questions, the bank's texts), written with csvOf, read and checked.
#include "game/QuestionSet.h"
#include "game/questionset/QuestionSetFile.h"
#include "questions/formats/SetWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The bank's questions in turn, thirty to a level, so no level holds one twice.
game::QuestionSet fullSet() {
    std::vector<game::Question> bank;
    for (const std::vector<game::Question>& level : game::builtInQuestions().levels)
        bank.insert(bank.end(), level.begin(), level.end());
    game::QuestionSet set;
    std::size_t next = 0;
    for (int level = 1; level <= questions::LevelCount; ++level)
        for (int slot = 0; slot < questions::PoolCapacity; ++slot)
            set.level(level).push_back(bank[next++ % bank.size()]);
    return set;
}

void LoadFullSet(benchmark::State& state) {
    const QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("full.csv")));
    const QByteArray csv = questions::csvOf(fullSet());
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size()) {
        state.SkipWithError("cannot write the set");
        return;
    }
    file.close();
    for (auto _ : state) {
        const game::LoadedSet loaded = game::loadQuestionSet(file.fileName());
        if (!loaded.ok()) {
            state.SkipWithError(qPrintable(loaded.problems.first()));
            return;
        }
        benchmark::DoNotOptimize(loaded.questions);
    }
}

} // namespace

BENCHMARK(LoadFullSet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
