// SPDX-License-Identifier: MIT
// tallybird: counts files in the terminal when asked to (--contar), with no window system at
// all; hands any other command line, as it is, to the editor.
#include <string_view>
#include <vector>

#include "contar/contar.h"
#include "contar/editor.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (tallybird::contar::asksToCount(arguments)) return tallybird::contar::runCount(arguments);
  tallybird::contar::runEditor(argv);
  return tallybird::contar::editorMissing();
}
