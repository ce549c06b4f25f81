// SPDX-License-Identifier: MIT
// The vector paths of counting: one scan (core/tally_scan.inc) over two vectors of bytes,
// SSE2's 16, which every x86-64 has, and AVX2's 32, chosen at run time.
#include "core/tally_kernels.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include <algorithm>

namespace tallybird::tally {
namespace {

constexpr std::size_t kFlushGroups = 63;  // a byte counter takes at most 4 a group

// A range of byte values is tested with one signed compare once it is shifted to the bottom
// of the signed bytes: a..z (with A..Z folded onto them) and 0..9.
constexpr char kLowerBit = 0x20;
constexpr char kLetterShift = static_cast<char>(0x80 - 'a');
constexpr char kLetterEnd = static_cast<char>(0x80 + 26);
constexpr char kDigitShift = static_cast<char>(0x80 - '0');
constexpr char kDigitEnd = static_cast<char>(0x80 + 10);

// The narrow letters a vector path compares with, padded with "A", a letter anyway.
std::array<char, kMostNarrowLetters> narrowLetterBytes(const UnitClasses& classes) {
  std::array<char, kMostNarrowLetters> bytes;
  bytes.fill('A');
  for (std::size_t i = 0; i < classes.narrowLetters.size(); ++i) {
    bytes[i] = static_cast<char>(classes.narrowLetters[i]);
  }
  return bytes;
}

// The sum of the two 64-bit halves.
std::uint64_t sumHalves(__m128i sums) {
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums)) +
         static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
}

// What a scan adds up, kept apart from Totals while it runs so that nothing waits on memory.
struct Sums {
  std::uint64_t letters = 0;
  std::uint64_t digits = 0;
  std::uint64_t blanks = 0;
  std::uint64_t returns = 0;
  std::uint64_t starts = 0;
  std::uint64_t unstarts = 0;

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

// A vector of bytes, as the scan uses it: each operation works on every byte at once, and a
// byte of a comparison is 0xFF where it holds, else 0.
namespace sse2 {
namespace {

struct Vector {
  using Bytes = __m128i;
  static constexpr std::size_t kBytes = 16;

  static Bytes zero() { return _mm_setzero_si128(); }
  static Bytes splat(char c) { return _mm_set1_epi8(c); }
  static Bytes either(Bytes a, Bytes b) { return _mm_or_si128(a, b); }
  static Bytes add(Bytes a, Bytes b) { return _mm_add_epi8(a, b); }
  static Bytes subtract(Bytes a, Bytes b) { return _mm_sub_epi8(a, b); }
  static Bytes equal(Bytes a, Bytes b) { return _mm_cmpeq_epi8(a, b); }
  static Bytes greater(Bytes a, Bytes b) { return _mm_cmpgt_epi8(a, b); }  // as signed bytes
  // Bit i of the result is the top bit of byte i.
  static std::uint64_t topBits(Bytes a) { return static_cast<std::uint16_t>(_mm_movemask_epi8(a)); }
  // The units q[0..kBytes) as bytes, in order; `wide` gathers their bits.
  static Bytes packUnits(const char16_t* q, Bytes& wide) {
    const __m128i w0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    const __m128i w1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + kBytes / 2));
    wide = _mm_or_si128(wide, _mm_or_si128(w0, w1));
    return _mm_packus_epi16(w0, w1);
  }
  // Whether a unit gathered in `wide` was 0x100 or more.
  static bool anyWide(Bytes wide) {
    const __m128i high = _mm_and_si128(wide, _mm_set1_epi16(static_cast<short>(0xFF00)));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(high, _mm_setzero_si128())) != 0xFFFF;
  }
  static std::uint64_t sumBytes(Bytes counters) {
    return sumHalves(_mm_sad_epu8(counters, _mm_setzero_si128()));
  }
  static std::uint64_t popcount(std::uint64_t m) { return popcount64(m); }
};

#include "core/tally_scan.inc"

}  // namespace
}  // namespace sse2

// Everything from here to the matching pop is compiled for AVX2 and POPCNT.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,popcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,popcnt")
#endif
namespace avx2 {
namespace {

struct Vector {
  using Bytes = __m256i;
  static constexpr std::size_t kBytes = 32;

  static Bytes zero() { return _mm256_setzero_si256(); }
  static Bytes splat(char c) { return _mm256_set1_epi8(c); }
  static Bytes either(Bytes a, Bytes b) { return _mm256_or_si256(a, b); }
  static Bytes add(Bytes a, Bytes b) { return _mm256_add_epi8(a, b); }
  static Bytes subtract(Bytes a, Bytes b) { return _mm256_sub_epi8(a, b); }
  static Bytes equal(Bytes a, Bytes b) { return _mm256_cmpeq_epi8(a, b); }
  static Bytes greater(Bytes a, Bytes b) { return _mm256_cmpgt_epi8(a, b); }
  static std::uint64_t topBits(Bytes a) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(a));
  }
  static Bytes packUnits(const char16_t* q, Bytes& wide) {
    const __m256i w0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
    const __m256i w1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + kBytes / 2));
    wide = _mm256_or_si256(wide, _mm256_or_si256(w0, w1));
    // Packing works within each 128-bit half; the permute puts the units back in order.
    return _mm256_permute4x64_epi64(_mm256_packus_epi16(w0, w1), 0xD8);
  }
  static bool anyWide(Bytes wide) {
    return _mm256_testz_si256(wide, _mm256_set1_epi16(static_cast<short>(0xFF00))) == 0;
  }
  static std::uint64_t sumBytes(Bytes counters) {
    const __m256i sums = _mm256_sad_epu8(counters, _mm256_setzero_si256());
    return sumHalves(_mm256_castsi256_si128(sums)) + sumHalves(_mm256_extracti128_si256(sums, 1));
  }
  static std::uint64_t popcount(std::uint64_t m) {
    return static_cast<std::uint64_t>(__builtin_popcountll(m));
  }
};

#include "core/tally_scan.inc"  // NOLINT(readability-duplicate-include): AVX2's own copy

}  // namespace
}  // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

void scanSse2(const char16_t* p, std::size_t n, const UnitClasses& classes, WordCarry& carry,
              Totals& totals) {
  sse2::scanWith<sse2::Vector>(p, n, classes, carry, totals);
}

void scanAvx2(const char16_t* p, std::size_t n, const UnitClasses& classes, WordCarry& carry,
              Totals& totals) {
  avx2::scanWith<avx2::Vector>(p, n, classes, carry, totals);
}

bool hasAvx2() { return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt"); }

}  // namespace tallybird::tally

#endif
