#include "core/text_tally.h"

#include <algorithm>

namespace tallybird {
namespace {

using tally::kGroup;

// Counts p[0..n) one unit at a time: its class from the table, its bits for the words rule.
void scanScalar(const char16_t* p, std::size_t n, const UnitClasses& classes,
                tally::WordCarry& carry, tally::Totals& totals) {
  for (std::size_t begin = 0; begin < n; begin += kGroup) {
    const std::size_t size = std::min(kGroup, n - begin);
    std::uint64_t blank = 0;
    std::uint64_t cr = 0;
    std::uint64_t lf = 0;
    for (std::size_t i = 0; i < size; ++i) {
      const char16_t unit = p[begin + i];
      ++totals.byClass[static_cast<std::size_t>(classes.of[unit])];
      blank |= std::uint64_t{unit == u' '} << i;
      cr |= std::uint64_t{unit == u'\r'} << i;
      lf |= std::uint64_t{unit == u'\n'} << i;
    }
    const tally::WordMasks words = tally::wordMasks(blank, cr, lf, size, carry);
    totals.starts += tally::popcount64(words.starts);
    totals.unstarts += tally::popcount64(words.unstarts);
  }
}

}  // namespace

namespace tally {

void addWideUnits(const char16_t* p, std::size_t n, const UnitClasses& classes, Totals& totals) {
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] >= 0x100) ++totals.byClass[static_cast<std::size_t>(classes.of[p[i]])];
  }
}

}  // namespace tally

bool countPathAvailable(CountPath path) {
  switch (path) {
    case CountPath::Scalar:
      return true;
#if defined(__x86_64__)
    case CountPath::Sse2:
      return true;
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
      path_(classes_.vectorReady && countPathAvailable(path) ? path : CountPath::Scalar) {}

// Leading blanks are trimmed away by the words rule: they count as blanks and nothing else, and
// the first unit after them starts the text as far as words go.
void TextTally::feed(std::u16string_view chunk) {
  units_ += chunk.size();
  if (!started_) {
    const std::size_t first = std::min(chunk.find_first_not_of(u' '), chunk.size());
    totals_.byClass[static_cast<std::size_t>(classes_.of[u' '])] += first;
    chunk.remove_prefix(first);
    started_ = !chunk.empty();
  }
  std::size_t done = 0;
#if defined(__x86_64__)
  if (path_ == CountPath::Avx2) {
    done = tally::scanAvx2(chunk.data(), chunk.size(), classes_, carry_, totals_);
  } else if (path_ == CountPath::Sse2) {
    done = tally::scanSse2(chunk.data(), chunk.size(), classes_, carry_, totals_);
  }
#endif
  scanScalar(chunk.data() + done, chunk.size() - done, classes_, carry_, totals_);
}

TallyCounts TextTally::counts() const {
  const auto count = [this](UnitClass kind) {
    return totals_.byClass[static_cast<std::size_t>(kind)];
  };
  TallyCounts c{};
  c[static_cast<int>(CountKind::Characters)] = units_;
  c[static_cast<int>(CountKind::Letters)] = count(UnitClass::Letter);
  c[static_cast<int>(CountKind::Digits)] = count(UnitClass::Digit);
  c[static_cast<int>(CountKind::Spaces)] = count(UnitClass::Blank);
  c[static_cast<int>(CountKind::Words)] = totals_.starts - totals_.unstarts + (started_ ? 1 : 0);
  c[static_cast<int>(CountKind::Lines)] = count(UnitClass::Return) + 1;
  return c;
}

}  // namespace tallybird
