// Deviations of real instants from documented ones, grouped by kind of step,
// and the summary the probe prints: median, 99th percentile and worst.
#pragma once

#include <QString>
#include <map>
#include <vector>

namespace bench {

class StepStats {
  public:
    // `deviation` is the real instant minus the documented one, in ms.
    void add(const QString& kind, double deviation);
    void print() const;

  private:
    std::map<QString, std::vector<double>> byKind_;
};

} // namespace bench
