// SPDX-License-Identifier: MIT
// Tests run on every way of counting: a fixture that skips the ways this processor lacks, and
// the ways with their names for the tests' titles.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/text_tally.h"

namespace tallybird::testing {

// A test on the way of counting it is given, skipped where the processor lacks it.
class OnEveryCountPath : public ::testing::TestWithParam<CountPath> {
 protected:
  void SetUp() override {
    if (!countPathAvailable(GetParam())) GTEST_SKIP() << "this processor lacks the path";
  }
};

// Every way of counting, for ::testing::ValuesIn.
inline constexpr std::array kCountPaths{CountPath::Scalar, CountPath::Sse2, CountPath::Avx2};

// The name of a test's way of counting, as its title shows it.
inline std::string countPathName(const ::testing::TestParamInfo<CountPath>& info) {
  constexpr std::array<const char*, kCountPaths.size()> kNames{"scalar", "sse2", "avx2"};
  return kNames[static_cast<std::size_t>(info.param)];
}

}  // namespace tallybird::testing
