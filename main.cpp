// SPDX-License-Identifier: MIT
// Tallybird: the command line, the application object and the splash window, which opens the
// first editor.
#include "ui/program.h"

int main(int argc, char* argv[]) { return tallybird::ui::runProgram(argc, argv); }
