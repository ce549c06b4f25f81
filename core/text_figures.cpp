// SPDX-License-Identifier: MIT
#include "core/text_figures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

#if defined(__x86_64__)
#include "core/x86_vectors.h"
#endif

namespace tallybird {
namespace {

constexpr std::size_t kGroup = 64;  // units whose masks make one 64-bit word

struct GroupMasks {
  std::uint64_t inked = 0;  // bit i: unit i is neither a blank, a tab, a CR nor an LF
  std::uint64_t cr = 0;     // bit i: unit i is a CR
};

bool isBlankOrBreak(char16_t unit) {
  return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n';
}

GroupMasks scalarMasks(const char16_t* p, std::size_t n) {
  GroupMasks m;
  for (std::size_t i = 0; i < n; ++i) {
    m.inked |= std::uint64_t{!isBlankOrBreak(p[i])} << i;
    m.cr |= std::uint64_t{p[i] == u'\r'} << i;
  }
  return m;
}

// The units below bit `from` and from bit `to` on cleared.
std::uint64_t between(std::uint64_t bits, unsigned from, unsigned to) {
  const std::uint64_t below = to >= kGroup ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
  return bits & below & ~((std::uint64_t{1} << from) - 1);
}

// The figures of groups added in order. A line is a paragraph when an inked unit lies between
// its CR and the one before it; the line still open at the end of a group carries whether it
// has one into the next.
class LineTally {
 public:
  // Adds the next `n` (1..64) units, by their masks.
  void add(const GroupMasks& m, std::size_t n) {
    const std::uint64_t inked = between(m.inked, 0, static_cast<unsigned>(n));
    f_.inked += static_cast<std::uint64_t>(std::popcount(inked));
    unsigned lineStart = 0;
    for (std::uint64_t crs = m.cr; crs != 0; crs &= crs - 1) {
      const auto at = static_cast<unsigned>(std::countr_zero(crs));
      if (openLineInked_ || between(inked, lineStart, at) != 0) ++f_.paragraphs;
      openLineInked_ = false;
      lineStart = at + 1;
    }
    openLineInked_ = openLineInked_ || (lineStart < kGroup && between(inked, lineStart, kGroup));
  }
  // The figures of the units added, the last line closed.
  [[nodiscard]] TextFigures figures() const {
    TextFigures f = f_;
    if (openLineInked_) ++f.paragraphs;
    return f;
  }

 private:
  TextFigures f_;
  bool openLineInked_ = false;
};

#if defined(__x86_64__)
namespace sse2 {
#include "core/figure_scan.inc"
}  // namespace sse2
#endif

}  // namespace

#if defined(__x86_64__)
TALLYBIRD_AVX2_BEGIN
namespace {
namespace avx2 {
#include "core/figure_scan.inc"  // NOLINT(readability-duplicate-include): AVX2's own copy
}  // namespace avx2
}  // namespace
TALLYBIRD_AVX2_END
#endif

TextFigures figureText(std::u16string_view text, CountPath path) {
#if defined(__x86_64__)
  if (path == CountPath::Avx2) return avx2::scanWith<x86::avx2::Vector>(text);
  if (path == CountPath::Sse2) return sse2::scanWith<x86::sse2::Vector>(text);
#endif
  LineTally lines;
  for (std::size_t begin = 0; begin < text.size(); begin += kGroup) {
    const std::size_t n = std::min(kGroup, text.size() - begin);
    lines.add(scalarMasks(text.data() + begin, n), n);
  }
  return lines.figures();
}

Duration durationOf(std::uint64_t words, int wordsPerMinute) {
  const auto perMinute = static_cast<std::uint64_t>(wordsPerMinute);
  const std::uint64_t seconds = (words * 60 + perMinute / 2) / perMinute;
  return {seconds / 60, seconds % 60};
}

}  // namespace tallybird
