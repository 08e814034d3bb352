// Two things timed in turn, pair by pair: the median of each and of their ratios, so that a
// machine whose load drifts during the run still compares like with like.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tw::bench {

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class PairedRuns {
 public:
  // One pair, a and b in the same unit.
  void Add(double a, double b) {
    a_.push_back(a);
    b_.push_back(b);
    ratios_.push_back(a / b);
  }
  // The counters a_name and b_name (the medians, each times scale) and "ratio" (a / b).
  void Report(benchmark::State& state, const std::string& a_name, const std::string& b_name,
              double scale = 1) const {
    state.counters[a_name] = Median(a_) * scale;
    state.counters[b_name] = Median(b_) * scale;
    state.counters["ratio"] = Median(ratios_);
  }

 private:
  std::vector<double> a_, b_, ratios_;
};

}  // namespace tw::bench
