// SPDX-License-Identifier: MIT
// Every figure of a text: the six counts of a page and the figures beyond them, for a selection,
// a page of a window or all its pages.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/editor_state.h"
#include "core/text_figures.h"
#include "core/text_locale.h"
#include "core/text_tally.h"

namespace tallybird {

struct Figures {
  TallyCounts counts{};  // indexed by CountKind
  TextFigures more;
  friend bool operator==(const Figures&, const Figures&) = default;
};

// The figures of `text` (a selection, say), counted by the rules of a page.
[[nodiscard]] Figures figuresOf(std::u16string_view text, const TextLocale& locale);

// The figures of a window's pages: their counts as last counted into pageStats, the figures
// beyond them worked out again only for a page whose text changed.
class PageFigures {
 public:
  // Figures the open pages whose text is not the one they were last figured from.
  void update(const EditorState& state);
  // The figures of open slot `slot`, as of the last update.
  [[nodiscard]] Figures page(const EditorState& state, int slot) const;
  // The sums over the open pages, as of the last update.
  [[nodiscard]] Figures allPages(const EditorState& state) const;

 private:
  std::array<std::u16string, kPageSlots> figuredText_;
  std::array<TextFigures, kPageSlots> more_{};
};

}  // namespace tallybird
