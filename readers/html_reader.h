// SPDX-License-Identifier: MIT
// HTML as a browser shows it, read with libxml2's HTML parser, which takes any tag soup.
#pragma once

#include <string_view>

#include "readers/text_builder.h"

namespace tallybird::readers {

// Adds the text a browser shows of the page `html` to `out`: not its head (the title shows on
// the tab), scripts, styles or comments; entities decoded; white space collapsed outside
// preformatted text; each block element on lines of its own, table cells one a line. The bytes
// are read as UTF-8 when they are valid UTF-8, otherwise as the page's own charset says, or
// as Windows-1252 when it names none.
void readHtml(std::string_view html, TextBuilder& out);

}  // namespace tallybird::readers
