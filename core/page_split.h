// SPDX-License-Identifier: MIT
// Spreading a text longer than a page over new pages, worked out on the text alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/editor_state.h"

namespace tallybird {

// Units of a new page text that can change what the pages get: nine full pages, and one more
// so that a longer text still overflows them.
inline constexpr std::size_t kPlaceableLength = std::size_t{kPageSlots} * kPageLimit + 1;

// What a split leaves for the window to show.
struct PageSplit {
  std::u16string shown;                   // the page left on screen, with the caret at its end
  std::optional<std::u16string> caption;  // the window caption it sets, if any
  bool limitReached = false;              // the page-limit message is due, once
};

// Places `text`, longer than a page, as the change handling's nested split does: its pieces go
// to page tabCurrent and to new pages right of it, the first keeping the page's number, until
// the text is placed or nine pages are open (the rest is then dropped). Writes pageText,
// pageStats, tabLast, tabCount and overflowText; docName is left as the first piece's.
[[nodiscard]] PageSplit splitOverlong(EditorState& state, std::u16string_view text);

}  // namespace tallybird
