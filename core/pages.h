// SPDX-License-Identifier: MIT
// The bookkeeping of the nine page slots: inserting, deleting, numbering.
#pragma once

#include <cstdint>
#include <string>

#include "core/editor_state.h"

namespace tallybird {

// The number the tab of open slot `slot` shows: pages count from the left, slot tabLast reads 1.
std::u16string tabCaption(const EditorState& state, int slot);

// Whether the tab of `slot` is shown: tab 0 always, the others up to tabLast.
bool tabVisible(const EditorState& state, int slot);

// Opens an empty page at tabCurrent, moving it and the pages left of it one slot left, and
// sets tabCount. Returns false, changing nothing, when nine pages are open.
[[nodiscard]] bool insertPage(EditorState& state);

// Deletes the page at tabCurrent, moving the pages left of it one slot right, clamps tabCurrent
// and sets tabCount. Returns false, changing nothing, when only one page is open.
[[nodiscard]] bool deletePage(EditorState& state);

}  // namespace tallybird
