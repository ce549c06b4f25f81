// SPDX-License-Identifier: MIT
#include "contar/documents.h"

#include "contar/texts.h"

namespace tallybird::contar {

std::string_view formatFound(const std::string&) { return texts::kPlainText; }

DocumentText documentText(const std::string&) {
  return {.text = std::nullopt, .error = "not a document"};
}

}  // namespace tallybird::contar
