// SPDX-License-Identifier: MIT
// Where the counter meets documents (word processors' files, PDF...): the format a file's
// content shows, and the text of a document. Plain text is all there is for now: every file
// is "texto" and none is a document.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallybird::contar {

// The name the outputs give the format of the file at `name`, as its content shows it.
[[nodiscard]] std::string_view formatFound(const std::string& name);

// A document's text in UTF-8, or why it has none.
struct DocumentText {
  std::optional<std::string> text;
  std::string error;
};

// The text of the document at `name`, which formatFound() named a document.
[[nodiscard]] DocumentText documentText(const std::string& name);

}  // namespace tallybird::contar
