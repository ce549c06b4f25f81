// SPDX-License-Identifier: MIT
// What follows every change of the text box's text.
#pragma once

#include <string>

#include "editing/editor.h"

namespace tallybird::editing {

// Stores the text box into the current page, spreads a text beyond one page over new pages,
// shows the counting indicator for long texts, derives the title and starts the recount.
// Setting the text box's text runs it again inside.
void onTextChange(Editor& editor);

// Replaces the page's text with `text` as setting the text box does; a text beyond one page is
// spread over the pages first, so the text box only ever takes the page left on screen.
void setPageText(Editor& editor, std::u16string text);

}  // namespace tallybird::editing
