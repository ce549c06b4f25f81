// SPDX-License-Identifier: MIT
// The deferred recount: the tick of the window's 10 ms timer.
#pragma once

#include "editing/editor.h"

namespace tallybird::editing {

inline constexpr int kRecountMs = 10;  // ms, the interval of tmrCont

// Counts the other open pages when their number changed, then the current page last, shows the
// counters, stops the timer, and saves while auto-save is armed and the page has two words.
void onTick(Editor& editor);

}  // namespace tallybird::editing
