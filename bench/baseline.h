// Goals are ratios to a baseline timed in the same run, because the machine is
// shared and its speed changes from one second to the next. The operation and
// its baseline run in alternating rounds; the fastest round of each is the one
// least disturbed by other work, and their ratio is the figure that counts.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

namespace bench {

// Seconds that f takes.
template <class F>
double seconds_of(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The fastest of the rounds seen so far.
class Fastest {
 public:
  void add(double seconds) { best_ = std::min(best_, seconds); }
  double seconds() const { return best_; }

 private:
  double best_ = std::numeric_limits<double>::infinity();
};

// Reports the time per call of each, as prefix + "ns" and prefix + "baseline_ns",
// and their ratio as prefix + "ratio".
inline void report(benchmark::State& state, const std::string& prefix, const Fastest& measured,
                   const Fastest& baseline, int calls) {
  state.counters[prefix + "ns"] = measured.seconds() * 1e9 / calls;
  state.counters[prefix + "baseline_ns"] = baseline.seconds() * 1e9 / calls;
  state.counters[prefix + "ratio"] = measured.seconds() / baseline.seconds();
}

// Times `calls` calls of measured, then of baseline, once per iteration; the
// iteration's time is the measured part (register with UseManualTime).
template <class Measured, class Baseline>
void compare(benchmark::State& state, int calls, Measured measured, Baseline baseline) {
  Fastest fastest_measured, fastest_baseline;
  for (auto _ : state) {
    const double m = seconds_of([&] {
      for (int i = 0; i < calls; ++i) measured();
    });
    const double b = seconds_of([&] {
      for (int i = 0; i < calls; ++i) baseline();
    });
    fastest_measured.add(m);
    fastest_baseline.add(b);
    state.SetIterationTime(m);
  }
  report(state, "", fastest_measured, fastest_baseline, calls);
  state.SetItemsProcessed(state.iterations() * calls);
}

}  // namespace bench
