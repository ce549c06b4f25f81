// SPDX-License-Identifier: MIT
// Reading a document's text with the reader of its format.
#pragma once

#include <string_view>

#include "readers/document.h"

namespace tallybird::readers {

// The text of the document `bytes`, whose format sniffFormat() found to be `format`: each
// paragraph ended by LF, or the error that stopped it. A zip package is read as what it turns
// out to hold (NotADocument when none of the readers knows it); Text is NotADocument too.
[[nodiscard]] ReadResult readDocument(std::string_view bytes, Format format);

}  // namespace tallybird::readers
