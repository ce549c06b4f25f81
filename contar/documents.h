// SPDX-License-Identifier: MIT
// Where the counter meets documents (word processors' files, PDF...): the format a file's
// content shows, and the text of a document, which the documents module reads. The module
// needs Qt; it is loaded only when a file is a document, so that counting text files never
// loads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "readers/format_sniff.h"

namespace tallybird::contar {

// The format of the regular file `name`, as its first bytes show it (and its name, where they
// cannot tell); Text when it cannot be read, which counting it then reports.
[[nodiscard]] readers::Format formatOf(const std::string& name);

// A document's text in UTF-8, each paragraph ended by LF, or why it has none.
struct DocumentText {
  std::optional<std::string> text{};
  bool notADocument = false;  // a zip package of no kind the readers know: count it as text
  std::string_view format;    // as the reader found it
  std::string error{};        // the message, when there is neither text nor notADocument
};

// The text of the document `name`, which formatOf() found to be of `format`.
[[nodiscard]] DocumentText documentText(const std::string& name, readers::Format format);

}  // namespace tallybird::contar
