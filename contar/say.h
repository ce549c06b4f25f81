// SPDX-License-Identifier: MIT
// A text of texts.h with its %1 filled in.
#pragma once

#include <string>
#include <string_view>

namespace tallybird::contar {

// `text` with its first "%1" replaced by `argument`.
[[nodiscard]] inline std::string say(std::string_view text, std::string_view argument = {}) {
  std::string said(text);
  if (const std::size_t at = said.find("%1"); at != std::string::npos) {
    said.replace(at, 2, argument);
  }
  return said;
}

}  // namespace tallybird::contar
