// SPDX-License-Identifier: MIT
// The instructions the help panel shows.
#pragma once

#include <string>

namespace tallybird::ui {

// The help text as the help box holds it at creation: nine paragraphs joined by an empty line,
// followed by one CR LF that the window's Load step removes.
std::u16string storedHelpText();

}  // namespace tallybird::ui
