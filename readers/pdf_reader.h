// SPDX-License-Identifier: MIT
// PDF, read with poppler's C++ interface.
#pragma once

#include <string_view>

#include "readers/document.h"
#include "readers/text_builder.h"

namespace tallybird::readers {

// Adds the text layer of the PDF `pdf` to `out`, page by page, in the reading order poppler
// finds, each line of it a line. Encrypted when it needs a password to open, NoText when no
// page has text (a scan), Damaged when poppler cannot open it.
[[nodiscard]] ReadError readPdf(std::string_view pdf, TextBuilder& out);

}  // namespace tallybird::readers
