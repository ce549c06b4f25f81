// SPDX-License-Identifier: MIT
#include "core/page_figures.h"

namespace tallybird {

// Gathers the six counts and the further figures of a text, directly in figuresOf or from stored
// results in PageFigures. There the counts come from pageStats and the rest from more_, so update
// must run after a text change and before page or allPages.
Figures figuresOf(std::u16string_view text, const TextLocale& locale) {
  TextTally tally(locale);
  tally.feed(text);
  return {tally.counts(), figureText(text)};
}

void PageFigures::update(const EditorState& state) {
  for (int slot = 0; slot <= state.tabLast; ++slot) {
    const std::u16string& text = state.pageText[slot];
    // A slot never figured holds an empty figuredText_, so an empty page is skipped and keeps the
    // default figures.
    if (text == figuredText_[slot]) continue;
    more_[slot] = figureText(text);
    figuredText_[slot] = text;
  }
}

Figures PageFigures::page(const EditorState& state, int slot) const {
  Figures f;
  for (int k = 0; k < kCountKinds; ++k) {
    f.counts[k] = static_cast<std::uint64_t>(state.pageStats[slot][k]);
  }
  f.more = more_[slot];
  return f;
}

Figures PageFigures::allPages(const EditorState& state) const {
  Figures sum;
  for (int slot = 0; slot <= state.tabLast; ++slot) {
    const Figures f = page(state, slot);
    for (int k = 0; k < kCountKinds; ++k) sum.counts[k] += f.counts[k];
    sum.more.inked += f.more.inked;
    sum.more.paragraphs += f.more.paragraphs;
  }
  return sum;
}

}  // namespace tallybird
