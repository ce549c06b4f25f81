// SPDX-License-Identifier: MIT
// The process's peak resident memory, which a benchmark resets before what it measures.
#pragma once

#include <fstream>
#include <string>

namespace tallybird::bench {

// The peak resident memory since the last reset, in KiB.
inline long peakResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

// Starts the peak over from the memory resident now.
inline void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace tallybird::bench
