// SPDX-License-Identifier: MIT
// Counting a text of any length, fed in chunks: the six counts of a page, in 64-bit counters.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/editor_state.h"
#include "core/tally_kernels.h"
#include "core/text_locale.h"

namespace tallybird {

// How the units are classified: one at a time from the class table, or by vector instructions.
enum class CountPath { Scalar, Sse2, Avx2 };

// Whether this machine can count by `path`.
bool countPathAvailable(CountPath path);

// AVX2 where the processor has it, SSE2 on any other x86-64, the scalar path elsewhere.
CountPath fastestCountPath();

using TallyCounts = std::array<std::uint64_t, kCountKinds>;  // indexed by CountKind

class TextTally {
 public:
  // Counts with the unit classes of `locale`, by `path` (an available one) where the classes
  // allow it and by the scalar path otherwise.
  explicit TextTally(const TextLocale& locale, CountPath path = fastestCountPath());

  // Counts `chunk` as the next part of the text: a CR LF pair, a word or the leading blanks may
  // run across the cut, and the counts are those of the text fed whole.
  void feed(std::u16string_view chunk);

  // The counts of everything fed so far; lines are the CRs plus one.
  [[nodiscard]] TallyCounts counts() const;

 private:
  const UnitClasses& classes_;
  tally::Scan scan_;
  std::uint64_t units_ = 0;
  tally::Totals totals_;
  tally::WordCarry carry_;
  bool started_ = false;  // a unit other than a blank has been fed
};

}  // namespace tallybird
