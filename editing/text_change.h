// What follows every change of the text box's text.
#pragma once

#include "editing/editor.h"

namespace tallybird::editing {

// Stores the text box into the current page, spreads a text beyond one page over new pages,
// shows the counting indicator for long texts, derives the title and starts the recount.
// Setting the text box's text runs it again inside, which the page split relies on.
void onTextChange(Editor& editor);

}  // namespace tallybird::editing
