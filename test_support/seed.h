// SPDX-License-Identifier: MIT
// The seed of a randomised test: fixed, so that every run is the same, and printed, so that a
// run can be replayed; TALLYBIRD_SEED runs another one.
#pragma once

#include <cstdlib>
#include <iostream>

namespace tallybird::testing {

// TALLYBIRD_SEED when it is set, otherwise `fixed`; says which seed it is, and how to replay it.
inline unsigned testSeed(unsigned fixed) {
  const char* chosen = std::getenv("TALLYBIRD_SEED");
  const unsigned seed =
      chosen != nullptr ? static_cast<unsigned>(std::strtoul(chosen, nullptr, 0)) : fixed;
  std::cout << "seed " << seed << " (replay with TALLYBIRD_SEED=" << seed << ")" << std::endl;
  return seed;
}

}  // namespace tallybird::testing
