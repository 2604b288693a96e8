#pragma once

#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

namespace qb {

// Counts milliseconds from when it is made.
class Stopwatch {
 public:
  // Unlike real time, processor time leaves out waiting, for the disk or for other programs.
  static constexpr clockid_t kRealTime = CLOCK_MONOTONIC;
  static constexpr clockid_t kThisThread = CLOCK_THREAD_CPUTIME_ID;
  static constexpr clockid_t kAllThreads = CLOCK_PROCESS_CPUTIME_ID;

  explicit Stopwatch(clockid_t clock = kRealTime) : _clock(clock), _start(Read(clock)) {}

  void Restart() { _start = Read(_clock); }
  double Elapsed() const { return Read(_clock) - _start; }

  static double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }

 private:
  clockid_t _clock;
  double _start;
};

// Measurements of one thing. There must be one before any is asked for.
class Samples {
 public:
  void Add(double value) { _values.push_back(value); }

  double Mean() const {
    return std::reduce(_values.begin(), _values.end()) / static_cast<double>(_values.size());
  }
  double Median() const { return Percentile(50); }
  double Worst() const { return Percentile(100); }
  double Percentile(double percent) const {
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<size_t>(static_cast<double>(sorted.size() - 1) * percent / 100));
  }

 private:
  std::vector<double> _values;
};

}  // namespace qb
