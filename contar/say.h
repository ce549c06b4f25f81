// SPDX-License-Identifier: MIT
// A text of texts.h with its %1 filled in.
#pragma once

#include <string>
#include <string_view>

namespace tallybird::contar {

// `text` with its first "%1" replaced by `argument`.
[[nodiscard]] inline std::string say(std::string_view text, std::string_view argument = {}) {
  const std::size_t at = text.find("%1");
  if (at == std::string_view::npos) return std::string(text);
  std::string said(text.substr(0, at));
  said.append(argument);
  said.append(text.substr(at + 2));
  return said;
}

}  // namespace tallybird::contar
