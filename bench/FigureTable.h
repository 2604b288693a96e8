#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace qb {

// Prints the benchmarks' counters as a table, each figure beside its limit.
class FigureTable : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;

  // Whether a benchmark could not be run. A figure over its limit is no failure.
  bool HasFailed() const { return _hasFailed; }

 private:
  bool _hasFailed = false;
};

}  // namespace qb
