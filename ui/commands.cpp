// SPDX-License-Identifier: MIT
#include "ui/commands.h"

#include <algorithm>

namespace tallybird::ui {

// Finds rows of the command table by linear search. The result here is dereferenced unchecked, so
// `index` must be the button of some row.
const Command& buttonCommand(Commands commands, int index) {
  return *std::ranges::find(commands, index, &Command::button);
}

const Command* keyCommand(Commands commands, const Shortcut& key) {
  const auto found = std::ranges::find_if(commands, [&key](const Command& command) {
    // Unset places in `keys` equal a default Shortcut, so `key` must name a real route.
    return std::ranges::find(command.keys, key) != command.keys.end();
  });
  return found == commands.end() ? nullptr : &*found;
}

}  // namespace tallybird::ui
