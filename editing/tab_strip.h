// SPDX-License-Identifier: MIT
// The mouse on the tabs: click shows a page, right click deletes it, double click inserts one.
#pragma once

#include "editing/editor.h"

namespace tallybird::editing {

// A press on tab `k` with `button` (1 left, 2 right, 4 middle): the pressed colour.
void onTabMouseDown(Editor& editor, int k, int button);

// The release over tab `k`: the colour at rest again.
void onTabMouseUp(Editor& editor, int k);

// A press on a tab that ended away from it: every tab at rest again, the right button's red
// undone, as the click would have left them.
void onTabClickCancelled(Editor& editor);

// A click on tab `k`: shows its page, after deleting it when the press was the right button.
void onTabClick(Editor& editor, int k);

// A double click on tab `k`: a left one inserts a page right of it.
void onTabDblClick(Editor& editor, int k);

}  // namespace tallybird::editing
