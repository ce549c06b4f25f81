// SPDX-License-Identifier: MIT
#include "core/pages.h"

#include <utility>

#include "core/number_text.h"

namespace tallybird {

std::u16string tabCaption(const EditorState& state, int slot) {
  // With tabLast at 2, slot 0 reads 3 and slot 2 reads 1. The empty separator is never used, as
  // the number has a single digit.
  return numberText(state.tabLast - slot + 1, {});
}

bool tabVisible(const EditorState& state, int slot) { return slot == 0 || slot <= state.tabLast; }

bool insertPage(EditorState& state) {
  if (state.tabLast >= kLastSlot) return false;
  ++state.tabLast;
  // Working down from the new last slot moves each page out before its slot is overwritten.
  for (int i = state.tabLast; i > state.tabCurrent; --i) {
    state.pageText[i] = std::move(state.pageText[i - 1]);
    state.pageStats[i] = state.pageStats[i - 1];
  }
  // The old page's counts were only copied and its text was moved from, so both are reset to make
  // the slot an empty, uncounted page.
  state.pageStats[state.tabCurrent] = {};
  state.pageText[state.tabCurrent].clear();
  state.tabCount = static_cast<std::int16_t>(state.tabLast + 1);
  return true;
}

bool deletePage(EditorState& state) {
  if (state.tabLast <= 0) return false;
  // Here the order is upward, so each slot is filled from its right-hand neighbour before that one
  // is replaced.
  for (int i = state.tabCurrent; i < state.tabLast; ++i) {
    state.pageText[i] = std::move(state.pageText[i + 1]);
    state.pageStats[i] = state.pageStats[i + 1];
  }
  state.pageText[state.tabLast].clear();
  state.pageStats[state.tabLast] = {};
  --state.tabLast;
  // Only deleting the page in the last slot leaves tabCurrent past the end; it then falls back to
  // the new last slot.
  if (state.tabCurrent > state.tabLast) state.tabCurrent = state.tabLast;
  state.tabCount = static_cast<std::int16_t>(state.tabLast + 1);
  return true;
}

}  // namespace tallybird
