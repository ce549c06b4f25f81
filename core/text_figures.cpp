// SPDX-License-Identifier: MIT
#include "core/text_figures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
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

#if defined(__SSE2__)
// Sixteen units at a time: their comparisons packed into bytes, one bit a unit.
GroupMasks vectorMasks(const char16_t* p) {
  const __m128i blank = _mm_set1_epi16(u' ');
  const __m128i tab = _mm_set1_epi16(u'\t');
  const __m128i cr = _mm_set1_epi16(u'\r');
  const __m128i lf = _mm_set1_epi16(u'\n');
  const auto hits = [&](__m128i v, __m128i& isCr) {
    isCr = _mm_cmpeq_epi16(v, cr);
    return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, blank), _mm_cmpeq_epi16(v, tab)),
                        _mm_or_si128(isCr, _mm_cmpeq_epi16(v, lf)));
  };
  GroupMasks m;
  std::uint64_t blankOrBreak = 0;
  for (std::size_t i = 0; i < kGroup; i += 16) {
    __m128i crLow;
    __m128i crHigh;
    const __m128i low = hits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), crLow);
    const __m128i high = hits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 8)), crHigh);
    blankOrBreak |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_packs_epi16(low, high)))) << i;
    m.cr |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_packs_epi16(crLow, crHigh)))) << i;
  }
  m.inked = ~blankOrBreak;
  return m;
}
#endif

GroupMasks groupMasks(const char16_t* p, std::size_t n) {
#if defined(__SSE2__)
  if (n == kGroup) return vectorMasks(p);
#endif
  return scalarMasks(p, n);
}

// The units below bit `from` and from bit `to` on cleared.
std::uint64_t between(std::uint64_t bits, unsigned from, unsigned to) {
  const std::uint64_t below = to >= kGroup ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
  return bits & below & ~((std::uint64_t{1} << from) - 1);
}

}  // namespace

// A line is a paragraph when an inked unit lies between its CR and the one before it; the line
// still open at the end of a group carries whether it has one into the next.
TextFigures figureText(std::u16string_view text) {
  TextFigures f;
  bool openLineInked = false;
  for (std::size_t begin = 0; begin < text.size(); begin += kGroup) {
    const std::size_t n = std::min(kGroup, text.size() - begin);
    const GroupMasks m = groupMasks(text.data() + begin, n);
    const std::uint64_t inked = between(m.inked, 0, static_cast<unsigned>(n));
    f.inked += static_cast<std::uint64_t>(std::popcount(inked));
    unsigned lineStart = 0;
    for (std::uint64_t crs = m.cr; crs != 0; crs &= crs - 1) {
      const auto at = static_cast<unsigned>(std::countr_zero(crs));
      if (openLineInked || between(inked, lineStart, at) != 0) ++f.paragraphs;
      openLineInked = false;
      lineStart = at + 1;
    }
    openLineInked = openLineInked || (lineStart < kGroup && between(inked, lineStart, kGroup));
  }
  if (openLineInked) ++f.paragraphs;
  return f;
}

Duration durationOf(std::uint64_t words, int wordsPerMinute) {
  const auto perMinute = static_cast<std::uint64_t>(wordsPerMinute);
  const std::uint64_t seconds = (words * 60 + perMinute / 2) / perMinute;
  return {seconds / 60, seconds % 60};
}

}  // namespace tallybird
