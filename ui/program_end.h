// SPDX-License-Identifier: MIT
// Ending the program at once: every window goes, nothing is asked and nothing is saved.
// One seam, so that tests can see the end without losing their own process.
#pragma once

#include <functional>

namespace tallybird::ui {

using ProgramEnd = std::function<void()>;

// Ends the program at once: hides every window and stops every timer they own, so no pending
// tick or save runs, then calls the current handler; the default leaves the event loop.
void endProgram();

// Replaces the handler behind endProgram (what runs after the windows are stilled) and returns
// the one it replaces.
ProgramEnd setProgramEnd(ProgramEnd replacement);

}  // namespace tallybird::ui
