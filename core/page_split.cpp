// SPDX-License-Identifier: MIT
#include "core/page_split.h"

#include "core/doc_name.h"
#include "core/pages.h"
#include "core/surrogates.h"

namespace tallybird {
namespace {

// The end of the page that starts at `begin` of an overlong `text`: a page further on, or one
// unit earlier where that would cut a surrogate pair.
std::size_t pageEnd(std::u16string_view text, std::size_t begin) {
  const std::size_t end = begin + kPageLimit;
  return cutsPair(text, end) ? end - 1 : end;
}

}  // namespace

// Each piece is stored in the current slot and then pushed one slot left by the new page, so
// the first piece keeps the old page's counts and the later ones start uncounted. Only the
// first piece can name the window: once a page is inserted, the current one is no longer
// the page captioned "1".
PageSplit splitOverlong(EditorState& state, std::u16string_view text) {
  PageSplit split;
  std::u16string& current = state.pageText[state.tabCurrent];
  std::size_t begin = 0;
  while (text.size() - begin > kPageLimit) {
    const std::size_t end = pageEnd(text, begin);
    current = text.substr(begin, end - begin);
    if (begin == 0) split.caption = eTitle(state, current);
    if (!insertPage(state)) {
      split.limitReached = true;
      break;
    }
    begin = end;
  }
  if (!split.limitReached) current = text.substr(begin);
  state.overflowText = current;
  split.shown = current;
  return split;
}

}  // namespace tallybird
