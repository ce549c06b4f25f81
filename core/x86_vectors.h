// SPDX-License-Identifier: MIT
// The vectors of bytes the x86 counting kernels are written over: SSE2's 16 bytes, which every
// x86-64 has, and AVX2's 32, whose code is compiled for AVX2 and POPCNT and runs only where the
// processor has them. Each operation works on every byte at once, and a byte of a comparison is
// 0xFF where it holds, else 0.
#pragma once

#if defined(__x86_64__)
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "core/tally_kernels.h"

// Everything between TALLYBIRD_AVX2_BEGIN and TALLYBIRD_AVX2_END is compiled for AVX2 and
// POPCNT.
#if defined(__clang__)
#define TALLYBIRD_AVX2_BEGIN \
  _Pragma("clang attribute push(__attribute__((target(\"avx2,popcnt\"))), apply_to = function)")
#define TALLYBIRD_AVX2_END _Pragma("clang attribute pop")
#else
#define TALLYBIRD_AVX2_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx2,popcnt\")")
#define TALLYBIRD_AVX2_END _Pragma("GCC pop_options")
#endif

namespace tallybird::x86 {

// The sum of the two 64-bit halves.
inline std::uint64_t sumHalves(__m128i sums) {
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums)) +
         static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
}

namespace sse2 {

struct Vector {
  using Bytes = __m128i;
  static constexpr std::size_t kBytes = 16;

  static Bytes load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static Bytes zero() { return _mm_setzero_si128(); }
  static Bytes splat(char c) { return _mm_set1_epi8(c); }
  static Bytes either(Bytes a, Bytes b) { return _mm_or_si128(a, b); }
  static Bytes both(Bytes a, Bytes b) { return _mm_and_si128(a, b); }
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
  // The sum of all the bytes, each taken as unsigned.
  static std::uint64_t sumBytes(Bytes counters) {
    return sumHalves(_mm_sad_epu8(counters, _mm_setzero_si128()));
  }
  static std::uint64_t popcount(std::uint64_t m) { return tally::popcount64(m); }
};

}  // namespace sse2
}  // namespace tallybird::x86

TALLYBIRD_AVX2_BEGIN
namespace tallybird::x86::avx2 {

struct Vector {
  using Bytes = __m256i;
  static constexpr std::size_t kBytes = 32;

  static Bytes load(const char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  static Bytes zero() { return _mm256_setzero_si256(); }
  static Bytes splat(char c) { return _mm256_set1_epi8(c); }
  static Bytes either(Bytes a, Bytes b) { return _mm256_or_si256(a, b); }
  static Bytes both(Bytes a, Bytes b) { return _mm256_and_si256(a, b); }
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

}  // namespace tallybird::x86::avx2
TALLYBIRD_AVX2_END

#endif
