// SPDX-License-Identifier: MIT
// The program from its command line to its end.
#pragma once

namespace tallybird::ui {

// Answers the options that end at once (help, version, counting files) without a display;
// otherwise starts the application object and the splash, which opens the first editor with
// the files named, and runs until the program ends. Returns the exit status.
int runProgram(int& argc, char** argv);

}  // namespace tallybird::ui
