// SPDX-License-Identifier: MIT
#include "core/counting.h"

#include "core/counter_texts.h"
#include "core/text_tally.h"

namespace tallybird {

StatsRow countText(std::u16string_view text, const TextLocale& locale) {
  TextTally tally(locale);
  tally.feed(text);
  const TallyCounts counts = tally.counts();
  StatsRow row;
  // The narrowing loses nothing for text within a page: 10,000 characters give at most 10,001
  // lines, and a cell holds 32,767.
  for (int k = 0; k < kCountKinds; ++k) row[k] = static_cast<StatsCell>(counts[k]);
  return row;
}

void uContar(EditorState& state, CounterView& view, std::int16_t page, const TextLocale& locale) {
  const std::u16string& text = state.pageText[page];
  state.cntLetters = state.cntDigits = state.cntSpaces = state.cntReturns = state.cntWords = 0;

  const StatsRow row = countText(text, locale);
  state.cntLetters = row[static_cast<int>(CountKind::Letters)];
  state.cntDigits = row[static_cast<int>(CountKind::Digits)];
  state.cntSpaces = row[static_cast<int>(CountKind::Spaces)];
  state.cntWords = row[static_cast<int>(CountKind::Words)];
  // Lines are one more than the returns, so a page without a break has 1 line and 0 returns here.
  state.cntReturns = static_cast<std::int16_t>(row[static_cast<int>(CountKind::Lines)] - 1);

  view.counterColour = counterColourFor(text.size());
  // The row has to be in the table before the captions and totals are rebuilt, since both read
  // pageStats and not `row`.
  state.pageStats[page] = row;

  const std::u16string_view separator = locale.thousandsSeparator();
  setCountCaptions(state, view, separator);
  // This comes after setCountCaptions because the names and the tooltip are made from the captions
  // it writes.
  eRename(state, view, separator);
  view.countingVisible = false;
}

}  // namespace tallybird
