// SPDX-License-Identifier: MIT
// The text box's keys: page moves at the edges of the text, the page's Ctrl commands, and the
// keys the window gives commands of.
#pragma once

#include "editing/editor.h"

namespace tallybird::editing {

// Key-down with its virtual key code and shift bits; sets `keyCode` to 0 to keep the key from
// the text box. A key that moves no page goes to the window's commands (F1 opens the help);
// then a Ctrl key it does not act on marks the next character as a Ctrl command.
void onKeyDown(Editor& editor, int& keyCode, int shift);

// Key-press with its character code; after a Ctrl key-down it runs the Ctrl command (the
// page's own, else the window's) and discards the character (`charCode` set to 0).
void onKeyPress(Editor& editor, int& charCode);

}  // namespace tallybird::editing
