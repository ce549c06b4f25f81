// SPDX-License-Identifier: MIT
// The figures of a text beyond the six counts of a page: its characters that are not blank, its
// paragraphs, and how long it takes to read or to say.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/text_tally.h"

namespace tallybird {

struct TextFigures {
  std::uint64_t inked = 0;       // units other than a blank, a tab, a CR or an LF
  std::uint64_t paragraphs = 0;  // lines (cut at each CR, as a page's lines are) with an inked unit
  friend bool operator==(const TextFigures&, const TextFigures&) = default;
};

// The figures of `text`, of any length, in one pass over it by `path` (an available one).
[[nodiscard]] TextFigures figureText(std::u16string_view text, CountPath path = fastestCountPath());

inline constexpr int kReadingWordsPerMinute = 200;   // words a minute, read silently
inline constexpr int kSpeakingWordsPerMinute = 130;  // words a minute, read aloud

struct Duration {
  std::uint64_t minutes = 0;
  std::uint64_t seconds = 0;  // 0..59
  friend bool operator==(const Duration&, const Duration&) = default;
};

// How long `words` take at `wordsPerMinute` (above 0), to the nearest second.
[[nodiscard]] Duration durationOf(std::uint64_t words, int wordsPerMinute);

}  // namespace tallybird
