/*
 * Keeps every deviation unsorted under its kind until printing, when each row sorts its own copy
 * and a last row pools all kinds.
 */
#include "StepStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

namespace {

// Nearest-rank percentile of sorted values.
double percentile(const std::vector<double>& sorted, double p) {
    // For ten values, p = 99 gives rank ceil(9.9) = 10, the last one; the clamp keeps p = 0 at
    // rank 1.
    const auto rank = std::size_t(std::ceil(p / 100.0 * double(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

void printRow(const char* kind, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // After sorting, the largest magnitude sits at one end: -3 and 2 give 3, printed without its
    // sign.
    const double worst = std::max(std::abs(values.front()), std::abs(values.back()));
    std::printf("%-44s %6zu %9.3f %9.3f %9.3f\n", kind, values.size(), percentile(values, 50),
                percentile(values, 99), worst);
}

} // namespace

void StepStats::add(const QString& kind, double deviation) {
    byKind_[kind].push_back(deviation);
}

void StepStats::print() const {
    std::printf("%-44s %6s %9s %9s %9s\n", "step (late in ms: real - documented)", "count", "median", "p99",
                "worst");
    std::vector<double> all;
    for (const auto& [kind, values] : byKind_) {
        printRow(qPrintable(kind), values);
        all.insert(all.end(), values.begin(), values.end());
    }
    if (!all.empty())
        printRow("all steps", all);
}

} // namespace bench
