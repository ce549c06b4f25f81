// SPDX-License-Identifier: MIT
// `tallybird --contar`: the run of the terminal counter, from its arguments to its status.
#pragma once

#include <string_view>
#include <vector>

#include "contar/options.h"

namespace tallybird::contar {

// Counts what `arguments` (the program's name left out) name and prints the report; returns
// the exit status: 0, or 1 when the command line is wrong, an input has no counts or standard
// output does not take the report.
[[nodiscard]] int runCount(const std::vector<std::string_view>& arguments);

// Says on standard error that the editor cannot be run; returns the exit status.
[[nodiscard]] int editorMissing();

}  // namespace tallybird::contar
