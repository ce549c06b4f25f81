// SPDX-License-Identifier: MIT
#include "core/text_tally.h"

#include <algorithm>

namespace tallybird {

namespace tally {

// The classes of a group are added up in the bytes of one word, a byte a class, so that no
// counter waits on the one before.
void scanScalar(const char16_t* p, std::size_t n, const UnitClasses& classes, WordCarry& carry,
                Totals& totals) {
  for (std::size_t begin = 0; begin < n; begin += kGroup) {
    const std::size_t size = std::min(kGroup, n - begin);
    std::uint64_t byClass = 0;
    std::uint64_t blank = 0;
    std::uint64_t cr = 0;
    std::uint64_t lf = 0;
    for (std::size_t i = 0; i < size; ++i) {
      const char16_t unit = p[begin + i];
      byClass += std::uint64_t{1} << (8 * static_cast<unsigned>(classes.of[unit]));
      blank |= std::uint64_t{unit == u' '} << i;
      cr |= std::uint64_t{unit == u'\r'} << i;
      lf |= std::uint64_t{unit == u'\n'} << i;
    }
    for (std::size_t k = 0; k < kUnitClasses; ++k) totals.byClass[k] += (byClass >> (8 * k)) & 0xFF;
    const WordMasks words = wordMasks(blank, cr, lf, size, carry);
    totals.starts += popcount64(words.starts);
    totals.unstarts += popcount64(words.unstarts);
  }
}

void addWideUnits(const char16_t* p, std::size_t n, const UnitClasses& classes, Totals& totals) {
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] >= 0x100) ++totals.byClass[static_cast<std::size_t>(classes.of[p[i]])];
  }
}

}  // namespace tally

namespace {

tally::Scan scanFor(CountPath path) {
  switch (path) {
#if defined(__x86_64__)
    case CountPath::Avx2:
      return tally::scanAvx2;
    case CountPath::Sse2:
      return tally::scanSse2;
#endif
    default:
      return tally::scanScalar;
  }
}

}  // namespace

bool countPathAvailable(CountPath path) {
  switch (path) {
    case CountPath::Scalar:
#if defined(__x86_64__)
    case CountPath::Sse2:
#endif
      return true;
#if defined(__x86_64__)
    case CountPath::Avx2:
      return tally::hasAvx2();
#endif
    default:
      return false;
  }
}

CountPath fastestCountPath() {
  static const CountPath fastest = countPathAvailable(CountPath::Avx2)   ? CountPath::Avx2
                                   : countPathAvailable(CountPath::Sse2) ? CountPath::Sse2
                                                                         : CountPath::Scalar;
  return fastest;
}

TextTally::TextTally(const TextLocale& locale, CountPath path)
    : classes_(locale.unitClasses()),
      scan_(scanFor(classes_.vectorReady && countPathAvailable(path) ? path : CountPath::Scalar)) {}

// Leading blanks are trimmed away by the words rule: they count as blanks and nothing else, and
// the first unit after them starts the text as far as words go. The end of the chunk that does
// not fill a group is counted from a copy padded with NULs, which the scans may read.
void TextTally::feed(std::u16string_view chunk) {
  units_ += chunk.size();
  if (!started_) {
    const std::size_t first = std::min(chunk.find_first_not_of(u' '), chunk.size());
    totals_.byClass[static_cast<std::size_t>(classes_.of[u' '])] += first;
    chunk.remove_prefix(first);
    started_ = !chunk.empty();
  }
  const std::size_t whole = chunk.size() - chunk.size() % tally::kGroup;
  scan_(chunk.data(), whole, classes_, carry_, totals_);
  if (whole == chunk.size()) return;
  std::array<char16_t, tally::kGroup> tail{};
  std::copy(chunk.begin() + static_cast<std::ptrdiff_t>(whole), chunk.end(), tail.begin());
  scan_(tail.data(), chunk.size() - whole, classes_, carry_, totals_);
}

TallyCounts TextTally::counts() const {
  const auto count = [this](UnitClass kind) {
    return totals_.byClass[static_cast<std::size_t>(kind)];
  };
  // In CountKind order.
  const auto counts = std::to_array<std::uint64_t>({
      units_,
      count(UnitClass::Letter),
      count(UnitClass::Digit),
      count(UnitClass::Blank),
      totals_.starts - totals_.unstarts + (started_ ? 1 : 0),
      count(UnitClass::Return) + 1,
  });
  static_assert(counts.size() == kCountKinds, "TextTally::counts needs a count for each kind");
  return counts;
}

}  // namespace tallybird
