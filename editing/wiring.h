// SPDX-License-Identifier: MIT
// Where editing meets the window's controls: every connection of the text box, its keys and its
// drops, the tabs and the recount timer to the editing handlers.
#pragma once

#include "editing/editor.h"

namespace tallybird::editing {

// Connects the text box (changes, keys, overlong pastes, drops), the tabs and the recount timer
// to the editing handlers, and names the pages for screen readers.
void connectEditing(Editor& editor);

}  // namespace tallybird::editing
