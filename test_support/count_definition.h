// SPDX-License-Identifier: MIT
// The six counts of a page exactly as they are defined, step by step and with no shortcut, for
// checking the real counting against: every character upper-cased and put in the first class
// it passes; the words by trimming the blanks, turning each CR LF into a blank, cutting at every
// blank into items and counting the items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/editor_state.h"

namespace tallybird::testing {

// The items of `r` cut at every blank: n blanks give n + 1 items; an empty `r` has none.
inline std::vector<std::u16string> itemsOf(const std::u16string& r) {
  std::vector<std::u16string> items;
  if (r.empty()) return items;
  items.emplace_back();
  for (char16_t c : r) {
    if (c == u' ') {
      items.emplace_back();
    } else {
      items.back() += c;
    }
  }
  return items;
}

// `text` with every pair CR LF, scanned from the left without overlap, as one blank.
inline std::u16string crLfAsBlank(std::u16string_view text) {
  std::u16string r;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      r += u' ';
      ++i;
    } else {
      r += text[i];
    }
  }
  return r;
}

// The words of `text`: trimmed of its blanks and cut into items, the non-empty items after the
// first, plus one for the first when anything is left after trimming.
inline int definedWords(std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(u' ');
  const std::u16string_view t = first == std::u16string_view::npos
                                    ? std::u16string_view()
                                    : text.substr(first, text.find_last_not_of(u' ') - first + 1);
  const std::u16string r = crLfAsBlank(t);
  const std::vector<std::u16string> items = itemsOf(r);
  int words = 0;
  for (std::size_t i = 1; i < items.size(); ++i) {
    if (!items[i].empty()) ++words;
  }
  if (!t.empty()) ++words;  // stands for item 0
  return words;
}

// The row of `text` (at most a page) with `upper` as the upper-case mapping of one unit.
template <class Upper>
StatsRow definedCount(std::u16string_view text, Upper upper) {
  int letters = 0;
  int digits = 0;
  int spaces = 0;
  int returns = 0;
  for (char16_t unit : text) {
    const char16_t c = upper(unit);
    if ((c >= u'A' && c <= u'Z') || c == u'\u00D1') {
      ++letters;
    } else if (c >= u'0' && c <= u'9') {
      ++digits;
    } else if (c == u' ') {
      ++spaces;
    } else if (c == u'\r') {
      ++returns;
    }
  }
  const auto row = std::to_array<StatsCell>({
      static_cast<StatsCell>(text.size()),
      static_cast<StatsCell>(letters),
      static_cast<StatsCell>(digits),
      static_cast<StatsCell>(spaces),
      static_cast<StatsCell>(definedWords(text)),
      static_cast<StatsCell>(returns + 1),
  });
  static_assert(row.size() == kCountKinds, "definedCount needs the definition of each count kind");
  return row;
}

}  // namespace tallybird::testing
