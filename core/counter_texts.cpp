// SPDX-License-Identifier: MIT
#include "core/counter_texts.h"

#include <cstdint>
#include <limits>

#include "core/number_text.h"
#include "core/pages.h"
#include "core/texts.h"

namespace tallybird {
namespace {

// Turns the rows of pageStats into the captions and tooltips of the counters bar. setCountCaptions
// has to run before eRename, which picks each sign from the caption already in the view and joins
// both into the page tooltip, then has eTotalCount add up the table.
constexpr std::u16string_view kBar = u"  |  ";
constexpr std::u16string_view kTail = u"  ";

using Total = std::int32_t;  // a count over all pages
// Nine cells of 32,767 make 294,903, too much for 16 bits but well inside 32; the 64-bit factor
// keeps the check itself from overflowing.
static_assert(std::numeric_limits<StatsCell>::max() * std::int64_t{kPageSlots} <=
                  std::numeric_limits<Total>::max(),
              "nine full cells fit a total");

}  // namespace

Rgb counterColourFor(std::size_t length) {
  return length > kLongPageLength ? kLongPageColour : kPageColour;
}

void setCountCaptions(const EditorState& state, CounterView& view, std::u16string_view separator) {
  for (int k = 0; k < kCountKinds; ++k) {
    view.contCaption[k] = numberText(state.pageStats[state.tabCurrent][k], separator);
  }
}

void eRename(EditorState& state, CounterView& view, std::u16string_view separator) {
  for (int k = 0; k < kCountKinds; ++k) view.signCaption[k] = signName(k, view.contCaption[k]);

  std::u16string tip;
  tip.append(texts::kPageHead).append(tabCaption(state, state.tabCurrent)).append(kBar);
  for (int j = 0; j < kCountKinds; ++j) {
    tip.append(view.contCaption[j]).append(view.signCaption[j]);
    if (j < kCountKinds - 1) tip.append(kBar);
  }
  tip.append(kTail);
  view.signToolTip.fill(tip);

  eTotalCount(state, view, separator);
}

void eTotalCount(EditorState& state, CounterView& view, std::u16string_view separator) {
  std::u16string tip{texts::kTotalsHead};
  std::int16_t counted = 0;
  for (int k = 0; k < kCountKinds; ++k) {
    Total total = 0;  // nine full pages exceed a cell
    // This walks all nine slots, not just those up to tabLast, so the row of a closed slot must be
    // zero.
    for (const StatsRow& row : state.pageStats) {
      total += row[k];
      // Even an empty page counts as one line, so 0 here means the slot has not been counted.
      if (k == static_cast<int>(CountKind::Lines) && row[k] > 0) ++counted;
    }
    tip.append(numberText(total, separator)).append(kTotalsLabel[k]);
    if (k < kCountKinds - 1) tip.append(kBar);
  }
  tip.append(kTail);
  view.contToolTip.fill(tip);
  state.pagesCounted = counted;
}

}  // namespace tallybird
