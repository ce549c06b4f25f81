// SPDX-License-Identifier: MIT
// The vector paths of counting from bytes: one scan (core/byte_scan.inc) over two vectors of
// bytes, SSE2's 16, which every x86-64 has, and AVX2's 32, chosen at run time.
#include "core/byte_scan.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include "core/tally_kernels.h"

namespace tallybird::bytescan {

namespace sse2 {
namespace {

struct Vector {
  using Bytes = __m128i;
  static constexpr std::size_t kBytes = 16;

  static Bytes load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static Bytes splat(char c) { return _mm_set1_epi8(c); }
  static Bytes either(Bytes a, Bytes b) { return _mm_or_si128(a, b); }
  static Bytes both(Bytes a, Bytes b) { return _mm_and_si128(a, b); }
  static Bytes add(Bytes a, Bytes b) { return _mm_add_epi8(a, b); }
  static Bytes equal(Bytes a, Bytes b) { return _mm_cmpeq_epi8(a, b); }
  static Bytes greater(Bytes a, Bytes b) { return _mm_cmpgt_epi8(a, b); }  // as signed bytes
  // Bit i of the result is the top bit of byte i.
  static std::uint64_t topBits(Bytes a) { return static_cast<std::uint16_t>(_mm_movemask_epi8(a)); }
  static std::uint64_t popcount(std::uint64_t m) { return tally::popcount64(m); }
};

#include "core/byte_scan.inc"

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

  static Bytes load(const char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  static Bytes splat(char c) { return _mm256_set1_epi8(c); }
  static Bytes either(Bytes a, Bytes b) { return _mm256_or_si256(a, b); }
  static Bytes both(Bytes a, Bytes b) { return _mm256_and_si256(a, b); }
  static Bytes add(Bytes a, Bytes b) { return _mm256_add_epi8(a, b); }
  static Bytes equal(Bytes a, Bytes b) { return _mm256_cmpeq_epi8(a, b); }
  static Bytes greater(Bytes a, Bytes b) { return _mm256_cmpgt_epi8(a, b); }
  static std::uint64_t topBits(Bytes a) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(a));
  }
  static std::uint64_t popcount(std::uint64_t m) {
    return static_cast<std::uint64_t>(__builtin_popcountll(m));
  }
};

#include "core/byte_scan.inc"  // NOLINT(readability-duplicate-include): AVX2's own copy

}  // namespace
}  // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

void scanSse2(const char* p, std::size_t groups, const Letters& letters, Carry& carry, Sums& sums) {
  sse2::scan(p, groups, letters, carry, sums);
}

void scanAvx2(const char* p, std::size_t groups, const Letters& letters, Carry& carry, Sums& sums) {
  avx2::scan(p, groups, letters, carry, sums);
}

}  // namespace tallybird::bytescan

#endif
