// SPDX-License-Identifier: MIT
// What the fuzz targets share: stopping at a broken property, so that libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace tallybird::fuzzing {

// Aborts the run, naming the property, unless it `holds`.
inline void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

}  // namespace tallybird::fuzzing
