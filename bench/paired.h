// SPDX-License-Identifier: MIT
// A benchmark that times ours and a reference by turns, so that both run on the same machine
// at the same moment: its time is ours, its counters the reference's time and ours over it.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace tallybird::bench {

// CPU time of this thread so far, in seconds.
inline double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Wall time, in seconds: for work too short for the thread clock's cost.
inline double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The seconds `work` takes by `clock`.
template <class Work>
double timed(Work&& work, double (*clock)() = threadSeconds) {
  const double start = clock();
  work();
  return clock() - start;
}

// Runs `ours` and `reference` by turns; each does its own setup and returns the seconds of the
// part it measures, which repeats what is compared `repeats` times. The benchmark's own time is
// that of ours per iteration; the counters give both per repeat, and ours over the reference.
// Register with UseManualTime().
template <class Ours, class Reference>
void paired(benchmark::State& state, Ours&& ours, Reference&& reference, int repeats = 1) {
  double oursTotal = 0;
  double referenceTotal = 0;
  for (auto _ : state) {
    const double mine = ours();
    const double theirs = reference();
    state.SetIterationTime(mine);
    oursTotal += mine;
    referenceTotal += theirs;
  }
  const double perRepeat = 1e6 / static_cast<double>(state.iterations()) / repeats;
  state.counters["ours_us"] = oursTotal * perRepeat;
  state.counters["reference_us"] = referenceTotal * perRepeat;
  state.counters["ratio"] = oursTotal / referenceTotal;
}

}  // namespace tallybird::bench
