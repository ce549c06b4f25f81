// SPDX-License-Identifier: MIT
// Inserting, deleting and showing pages, applied to the tabs and the text box.
#pragma once

#include <cstdint>

#include "editing/editor.h"

namespace tallybird::editing {

// Where eChangeTab leaves the caret.
inline constexpr std::int16_t kCaretAtEnd = 0;
inline constexpr std::int16_t kCaretAtStart = 1;
inline constexpr std::int16_t kCaretAtEndFromLeft = 2;

// Inserts an empty page right of the current one and shows it; with nine pages open, says so
// and changes nothing.
void eNewTab(Editor& editor);

// Shows the tabs of the slots opened since tabLast was `lastBefore` and numbers every open tab.
void showOpenedTabs(Editor& editor, std::int16_t lastBefore);

// Says that no further page can be added.
void sayPageLimit(Editor& editor);

// Deletes the current page (the caller then shows a page with eChangeTab); with one page open,
// says so and changes nothing.
void eDeleteTab(Editor& editor);

// Gives every tab its colours at rest, the current one the text box's back colour.
void recolourTabs(Editor& editor);

// Names the tabs and the text box after their pages and marks the current tab selected, as
// screen readers read them.
void namePages(Editor& editor);

// Recolours the tabs, loads page tabCurrent into the text box and places the caret by `caret`.
void eChangeTab(Editor& editor, std::int16_t caret);

}  // namespace tallybird::editing
