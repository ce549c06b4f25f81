// Ending the program at once: every window goes, nothing is asked and nothing is saved.
// One seam, so that tests can see the end without losing their own process.
#pragma once

#include <functional>

namespace tallybird::ui {

using ProgramEnd = std::function<void()>;

// Ends the program at once through the current handler; the default leaves the event loop,
// so no pending timer tick or save runs.
void endProgram();

// Replaces the handler behind endProgram and returns the one it replaces.
ProgramEnd setProgramEnd(ProgramEnd handler);

}  // namespace tallybird::ui
