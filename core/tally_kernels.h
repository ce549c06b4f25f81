// SPDX-License-Identifier: MIT
// The pieces counting is made of, shared by the scalar path and the vector paths.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/unit_classes.h"

namespace tallybird::tally {

inline constexpr std::size_t kGroup = 64;  // units whose blanks, CRs and LFs make one bit mask

struct Totals {
  std::array<std::uint64_t, kUnitClasses> byClass{};  // indexed by UnitClass
  std::uint64_t starts = 0;    // units other than a blank right after a separator
  std::uint64_t unstarts = 0;  // the CRs among them that open a CR LF pair
};

// What the words rule needs to know of the units counted so far.
struct WordCarry {
  bool cr = false;         // the last unit is a CR
  bool sep = false;        // a separator (a blank or a CR LF pair) ends at the last unit
  bool sepBefore = false;  // one ends at the unit before it
};

struct WordMasks {
  std::uint64_t starts;
  std::uint64_t unstarts;
};

// The word starts among `n` (1..64) units that follow the carried ones, bit i for unit i, from
// the bits of their blanks, CRs and LFs; updates `carry` to the last of them. A word starts at
// every unit after a separator that does not begin a separator itself. A blank is told from
// its own bit; a CR that opens a pair is only known by the LF after it, so it is counted as a
// start and taken back at the LF.
inline WordMasks wordMasks(std::uint64_t blank, std::uint64_t cr, std::uint64_t lf, std::size_t n,
                           WordCarry& carry) {
  const std::uint64_t pairLf = lf & ((cr << 1) | carry.cr);
  const std::uint64_t sep = blank | pairLf;
  const std::uint64_t sepBefore = (sep << 1) | carry.sep;
  const std::uint64_t sepTwoBefore =
      (sep << 2) | (std::uint64_t{carry.sep} << 1) | std::uint64_t{carry.sepBefore};
  const std::uint64_t fed = n == kGroup ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
  const WordMasks masks{sepBefore & ~blank & fed, pairLf & sepTwoBefore};
  carry.cr = (cr >> (n - 1)) & 1;
  carry.sepBefore = n >= 2 ? (sep >> (n - 2)) & 1 : carry.sep;
  carry.sep = (sep >> (n - 1)) & 1;
  return masks;
}

// The set bits of `m`, without the processor's own instruction.
inline std::uint64_t popcount64(std::uint64_t m) {
  m -= (m >> 1) & 0x5555555555555555U;
  m = (m & 0x3333333333333333U) + ((m >> 2) & 0x3333333333333333U);
  m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0FU;
  return (m * 0x0101010101010101U) >> 56;
}

// Adds the classes of the units from 0x100 on among p[0..n), which the vector paths leave out.
void addWideUnits(const char16_t* p, std::size_t n, const UnitClasses& classes, Totals& totals);

// A way of counting p[0..n) into `totals`, carrying the words rule on from `carry`. It may read
// on to the end of the last group of 64 units, where the caller puts NULs past n.
using Scan = void (*)(const char16_t* p, std::size_t n, const UnitClasses& classes,
                      WordCarry& carry, Totals& totals);

// One unit at a time, by the class table; for any classes.
void scanScalar(const char16_t* p, std::size_t n, const UnitClasses& classes, WordCarry& carry,
                Totals& totals);

#if defined(__x86_64__)
// Vector instructions, for classes that are vectorReady.
void scanSse2(const char16_t* p, std::size_t n, const UnitClasses& classes, WordCarry& carry,
              Totals& totals);
void scanAvx2(const char16_t* p, std::size_t n, const UnitClasses& classes, WordCarry& carry,
              Totals& totals);
// Whether the processor (and the system) can run scanAvx2.
bool hasAvx2();
#endif

}  // namespace tallybird::tally
