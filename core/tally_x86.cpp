// SPDX-License-Identifier: MIT
// The vector paths of counting: SSE2, which every x86-64 has, and AVX2, chosen at run time.
// Each group of 64 units is packed to bytes (a unit from 0x100 on becomes 0xFF, one from
// 0x8000 on 0x00, neither of which any test below takes), classified 16 or 32 bytes at a time
// into byte counters, and its blanks, CRs and LFs become the bit masks of the words rule.
#include "core/tally_kernels.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include <algorithm>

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

// The sum of the two 64-bit halves.
std::uint64_t sumHalves(__m128i sums) {
  // Only the low half can be read out directly, so the unpack first brings the high half down.
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums)) +
         static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
}

std::uint64_t sumBytes(__m128i counters) {
  // The sum of absolute differences from zero adds each run of eight bytes into a 64-bit lane, so
  // the byte counters are widened without overflow.
  return sumHalves(_mm_sad_epu8(counters, _mm_setzero_si128()));
}

__attribute__((target("avx2"))) std::uint64_t sumBytes(__m256i counters) {
  const __m256i sums = _mm256_sad_epu8(counters, _mm256_setzero_si256());
  // The 256-bit form leaves four partial sums, two in each 128-bit half.
  return sumHalves(_mm256_castsi256_si128(sums)) + sumHalves(_mm256_extracti128_si256(sums, 1));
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

void scanSse2(const char16_t* p, std::size_t n, const UnitClasses& classes, WordCarry& carry,
              Totals& totals) {
  const std::array<char, kMostNarrowLetters> narrow = narrowLetterBytes(classes);
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i lowerBit = _mm_set1_epi8(kLowerBit);
  const __m128i letterShift = _mm_set1_epi8(kLetterShift);
  const __m128i letterEnd = _mm_set1_epi8(kLetterEnd);
  const __m128i digitShift = _mm_set1_epi8(kDigitShift);
  const __m128i digitEnd = _mm_set1_epi8(kDigitEnd);
  const __m128i narrow0 = _mm_set1_epi8(narrow[0]);
  const __m128i narrow1 = _mm_set1_epi8(narrow[1]);
  // Keeps the upper byte of each unit, which is nonzero exactly for units from 0x100 on.
  const __m128i highByte = _mm_set1_epi16(static_cast<short>(0xFF00));
  WordCarry words = carry;
  Sums sums;
  // Rounds up, so 100 units make two groups and none make no group. The last group is still loaded
  // whole, which is why the caller must provide NULs up to its end.
  const std::size_t groups = (n + kGroup - 1) / kGroup;
  // The outer loop empties the byte counters into the 64-bit sums every 63 groups, before they can
  // wrap.
  for (std::size_t first = 0; first < groups; first += kFlushGroups) {
    __m128i letters = _mm_setzero_si128();
    __m128i digits = letters;
    for (std::size_t g = first; g < std::min(groups, first + kFlushGroups); ++g) {
      const char16_t* q = p + g * kGroup;
      std::uint64_t blankBits = 0;
      std::uint64_t crBits = 0;
      std::uint64_t lfBits = 0;
      // Gathers the bits of all 64 units, so one test after the inner loop finds out whether any
      // of them is wide.
      __m128i wide = _mm_setzero_si128();
      for (int j = 0; j < 4; ++j) {
        const __m128i w0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 16 * j));
        const __m128i w1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 16 * j + 8));
        wide = _mm_or_si128(wide, _mm_or_si128(w0, w1));
        const __m128i b = _mm_packus_epi16(w0, w1);
        const int shift = 16 * j;
        // Puts the 16 results of one round at their place in the group's mask. The value is
        // widened before the shift, which reaches 48 in the last round.
        const auto bits = [shift](__m128i m) {
          return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(m))} << shift;
        };
        blankBits |= bits(_mm_cmpeq_epi8(b, blank));
        crBits |= bits(_mm_cmpeq_epi8(b, cr));
        lfBits |= bits(_mm_cmpeq_epi8(b, lf));
        // Setting bit 0x20 folds 'A' (0x41) onto 'a' (0x61), so one range test serves both cases.
        // The tests are joined with OR, so a byte that matches several still counts as one letter.
        const __m128i isLetter = _mm_or_si128(
            _mm_cmpgt_epi8(letterEnd, _mm_add_epi8(_mm_or_si128(b, lowerBit), letterShift)),
            _mm_or_si128(_mm_cmpeq_epi8(b, narrow0), _mm_cmpeq_epi8(b, narrow1)));
        // A true comparison is 0xFF, that is -1, so subtracting it adds one to that byte's
        // counter.
        letters = _mm_sub_epi8(letters, isLetter);
        digits = _mm_sub_epi8(digits, _mm_cmpgt_epi8(digitEnd, _mm_add_epi8(b, digitShift)));
      }
      // Only the last group can be short: with 100 units its size is 36. wordMasks needs the true
      // size, since a padding NUL after a separator would otherwise count as a word start.
      const std::size_t size = std::min(kGroup, n - g * kGroup);
      // After masking, every byte is zero only if no unit is wide, and the comparison then sets
      // all 16 mask bits.
      const bool anyWide = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(wide, highByte),
                                                            _mm_setzero_si128())) != 0xFFFF;
      // Packing has lost the values of wide units, so they are classified from the original text.
      // Groups without any skip this slower step.
      if (anyWide && classes.wideClasses) addWideUnits(q, size, classes, totals);
      // `words` links one group to the next, so groups must be taken in text order; a CR ending
      // one group and an LF opening the next still make a pair.
      const WordMasks masks = wordMasks(blankBits, crBits, lfBits, size, words);
      sums.starts += popcount64(masks.starts);
      sums.unstarts += popcount64(masks.unstarts);
      sums.blanks += popcount64(blankBits);
      sums.returns += popcount64(crBits);
    }
    sums.letters += sumBytes(letters);
    sums.digits += sumBytes(digits);
  }
  // Handing back the carry lets a following call go on in the middle of a word or a CR LF pair.
  carry = words;
  sums.addTo(totals);
}

// The attribute allows AVX2 and popcnt instructions in this function alone. It may be called only
// when hasAvx2 is true, as a processor without them would fault. The steps are those of scanSse2
// at twice the width.
__attribute__((target("avx2,popcnt"))) void scanAvx2(const char16_t* p, std::size_t n,
                                                     const UnitClasses& classes, WordCarry& carry,
                                                     Totals& totals) {
  const std::array<char, kMostNarrowLetters> narrow = narrowLetterBytes(classes);
  const __m256i blank = _mm256_set1_epi8(' ');
  const __m256i cr = _mm256_set1_epi8('\r');
  const __m256i lf = _mm256_set1_epi8('\n');
  const __m256i lowerBit = _mm256_set1_epi8(kLowerBit);
  const __m256i letterShift = _mm256_set1_epi8(kLetterShift);
  const __m256i letterEnd = _mm256_set1_epi8(kLetterEnd);
  const __m256i digitShift = _mm256_set1_epi8(kDigitShift);
  const __m256i digitEnd = _mm256_set1_epi8(kDigitEnd);
  const __m256i narrow0 = _mm256_set1_epi8(narrow[0]);
  const __m256i narrow1 = _mm256_set1_epi8(narrow[1]);
  const __m256i highByte = _mm256_set1_epi16(static_cast<short>(0xFF00));
  WordCarry words = carry;
  Sums sums;
  const std::size_t groups = (n + kGroup - 1) / kGroup;
  for (std::size_t first = 0; first < groups; first += kFlushGroups) {
    __m256i letters = _mm256_setzero_si256();
    __m256i digits = letters;
    for (std::size_t g = first; g < std::min(groups, first + kFlushGroups); ++g) {
      const char16_t* q = p + g * kGroup;
      std::uint64_t blankBits = 0;
      std::uint64_t crBits = 0;
      std::uint64_t lfBits = 0;
      __m256i wide = _mm256_setzero_si256();
      // Two rounds of 32 units cover a group, so a byte counter gains at most 2 here and stays at
      // 126 or less between flushes.
      for (int j = 0; j < 2; ++j) {
        const __m256i w0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 32 * j));
        const __m256i w1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 32 * j + 16));
        wide = _mm256_or_si256(wide, _mm256_or_si256(w0, w1));
        // Packing works within each 128-bit half; the permute puts the units back in order.
        const __m256i b = _mm256_permute4x64_epi64(_mm256_packus_epi16(w0, w1), 0xD8);
        const int shift = 32 * j;
        // The mask comes back as a signed int. Without the cast to 32 unsigned bits, a blank at
        // the 32nd unit would make it negative, and widening would set all the upper bits.
        blankBits |= std::uint64_t{static_cast<std::uint32_t>(
                         _mm256_movemask_epi8(_mm256_cmpeq_epi8(b, blank)))}
                     << shift;
        crBits |= std::uint64_t{static_cast<std::uint32_t>(
                      _mm256_movemask_epi8(_mm256_cmpeq_epi8(b, cr)))}
                  << shift;
        lfBits |= std::uint64_t{static_cast<std::uint32_t>(
                      _mm256_movemask_epi8(_mm256_cmpeq_epi8(b, lf)))}
                  << shift;
        const __m256i isLetter = _mm256_or_si256(
            _mm256_cmpgt_epi8(letterEnd,
                              _mm256_add_epi8(_mm256_or_si256(b, lowerBit), letterShift)),
            _mm256_or_si256(_mm256_cmpeq_epi8(b, narrow0), _mm256_cmpeq_epi8(b, narrow1)));
        letters = _mm256_sub_epi8(letters, isLetter);
        digits =
            _mm256_sub_epi8(digits, _mm256_cmpgt_epi8(digitEnd, _mm256_add_epi8(b, digitShift)));
      }
      const std::size_t size = std::min(kGroup, n - g * kGroup);
      // testz is true when no unit has a bit in its upper byte, so the negation means at least one
      // wide unit.
      if (!_mm256_testz_si256(wide, highByte) && classes.wideClasses) {
        addWideUnits(q, size, classes, totals);
      }
      const WordMasks masks = wordMasks(blankBits, crBits, lfBits, size, words);
      sums.starts += static_cast<std::uint64_t>(__builtin_popcountll(masks.starts));
      sums.unstarts += static_cast<std::uint64_t>(__builtin_popcountll(masks.unstarts));
      sums.blanks += static_cast<std::uint64_t>(__builtin_popcountll(blankBits));
      sums.returns += static_cast<std::uint64_t>(__builtin_popcountll(crBits));
    }
    sums.letters += sumBytes(letters);
    sums.digits += sumBytes(digits);
  }
  carry = words;
  sums.addTo(totals);
}

// Both features are asked for because scanAvx2 is built to use both.
bool hasAvx2() { return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt"); }

}  // namespace tallybird::tally

#endif
