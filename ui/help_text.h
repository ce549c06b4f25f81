// SPDX-License-Identifier: MIT
// The instructions the help panel shows.
#pragma once

#include <string>

namespace tallybird::ui {

// The help text as stored: nine paragraphs joined by an empty line, followed by one CR LF that
// the window's Load step removes before the help box takes the text.
std::u16string storedHelpText();

}  // namespace tallybird::ui
