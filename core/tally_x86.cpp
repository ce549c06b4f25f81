// SPDX-License-Identifier: MIT
// The vector paths of counting: one scan (core/tally_scan.inc) over the two vectors of
// core/x86_vectors.h, SSE2's and AVX2's, chosen at run time.
#include "core/tally_kernels.h"

#if defined(__x86_64__)
#include <algorithm>

#include "core/x86_vectors.h"

namespace tallybird::tally {
namespace {

// 63 groups add at most 252 to a byte, which holds up to 255. A 64th group could reach 256 and
// wrap the counter to 0.
constexpr std::size_t kFlushGroups = 63;  // a byte counter takes at most 4 a group

// A range of byte values is tested with one signed compare once it is shifted to the bottom
// of the signed bytes: a..z (with A..Z folded onto them) and 0..9.
constexpr char kLowerBit = 0x20;
// Adding 0x1F takes 'a' (0x61) to 0x80, the lowest signed byte, and 'z' to 0x99.
constexpr char kLetterShift = static_cast<char>(0x80 - 'a');
// The end is exclusive: 'z' at 0x99 lies below 0x9A, but '{' lands on it and fails. The character
// before 'a' becomes 0x7F, the highest signed byte, and fails too.
constexpr char kLetterEnd = static_cast<char>(0x80 + 26);
// In the same way '0' (0x30) plus 0x50 becomes 0x80 and '9' becomes 0x89, just under the end of
// 0x8A.
constexpr char kDigitShift = static_cast<char>(0x80 - '0');
constexpr char kDigitEnd = static_cast<char>(0x80 + 10);

// The narrow letters a vector path compares with, padded with "A", a letter anyway.
std::array<char, kMostNarrowLetters> narrowLetterBytes(const UnitClasses& classes) {
  // The array starts uninitialised, so the fill must come before the copy: slots beyond the narrow
  // letters given are still compared with every byte.
  std::array<char, kMostNarrowLetters> bytes;
  bytes.fill('A');
  for (std::size_t i = 0; i < classes.narrowLetters.size(); ++i) {
    bytes[i] = static_cast<char>(classes.narrowLetters[i]);
  }
  return bytes;
}

// What a scan adds up, kept apart from Totals while it runs so that nothing waits on memory.
struct Sums {
  std::uint64_t letters = 0;
  std::uint64_t digits = 0;
  std::uint64_t blanks = 0;
  std::uint64_t returns = 0;
  std::uint64_t starts = 0;
  std::uint64_t unstarts = 0;

  // These are added, not assigned: `totals` may hold earlier counts, and addWideUnits has written
  // to it during the same scan.
  void addTo(Totals& totals) const {
    totals.byClass[static_cast<std::size_t>(UnitClass::Letter)] += letters;
    totals.byClass[static_cast<std::size_t>(UnitClass::Digit)] += digits;
    totals.byClass[static_cast<std::size_t>(UnitClass::Blank)] += blanks;
    totals.byClass[static_cast<std::size_t>(UnitClass::Return)] += returns;
    totals.starts += starts;
    totals.unstarts += unstarts;
  }
};

}  // namespace

namespace sse2 {
namespace {

using Vector = x86::sse2::Vector;

#include "core/tally_scan.inc"

}  // namespace
}  // namespace sse2

TALLYBIRD_AVX2_BEGIN
namespace avx2 {
namespace {

using Vector = x86::avx2::Vector;

#include "core/tally_scan.inc"  // NOLINT(readability-duplicate-include): AVX2's own copy

}  // namespace
}  // namespace avx2
TALLYBIRD_AVX2_END

void scanSse2(const char16_t* p, std::size_t n, const UnitClasses& classes, WordCarry& carry,
              Totals& totals) {
  sse2::scanWith<sse2::Vector>(p, n, classes, carry, totals);
}

void scanAvx2(const char16_t* p, std::size_t n, const UnitClasses& classes, WordCarry& carry,
              Totals& totals) {
  avx2::scanWith<avx2::Vector>(p, n, classes, carry, totals);
}

// Both features are asked for because scanAvx2 is built to use both.
bool hasAvx2() { return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt"); }

}  // namespace tallybird::tally

#endif
