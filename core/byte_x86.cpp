// SPDX-License-Identifier: MIT
// The vector paths of counting from bytes: one scan (core/byte_scan.inc) over the two vectors
// of core/x86_vectors.h, SSE2's and AVX2's, chosen at run time.
#include "core/byte_scan.h"

#if defined(__x86_64__)
#include "core/x86_vectors.h"

namespace tallybird::bytescan {

namespace sse2 {
namespace {

using Vector = x86::sse2::Vector;

#include "core/byte_scan.inc"

}  // namespace
}  // namespace sse2

TALLYBIRD_AVX2_BEGIN
namespace avx2 {
namespace {

using Vector = x86::avx2::Vector;

#include "core/byte_scan.inc"  // NOLINT(readability-duplicate-include): AVX2's own copy

}  // namespace
}  // namespace avx2
TALLYBIRD_AVX2_END

void scanSse2(const char* p, std::size_t groups, const Letters& letters, Carry& carry, Sums& sums) {
  sse2::scan(p, groups, letters, carry, sums);
}

void scanAvx2(const char* p, std::size_t groups, const Letters& letters, Carry& carry, Sums& sums) {
  avx2::scan(p, groups, letters, carry, sums);
}

}  // namespace tallybird::bytescan

#endif
