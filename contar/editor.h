// SPDX-License-Identifier: MIT
// Handing the command line to the editor, a program of its own beside this one.
#pragma once

#include <string>

namespace tallybird::contar {

// The editor program: `tallybird-editor` in this program's own folder (the build tree), else
// in ../libexec/tallybird from it (an installed copy). Empty when this program's path is not
// known.
[[nodiscard]] std::string editorPath();

// Replaces this process by the editor, run with `argv` as it is; returns only when it cannot.
void runEditor(char** argv);

}  // namespace tallybird::contar
