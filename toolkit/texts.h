// SPDX-License-Identifier: MIT
// The user-visible texts of every layer are marked with QT_TRANSLATE_NOOP("tallybird", ...) in
// the layer's texts.h; this turns one of them into the text the user is shown.
#pragma once

#include <QString>

namespace tallybird::toolkit {

// `text` (a marked text of the "tallybird" context) as the installed translation gives it, or
// unchanged when there is none.
[[nodiscard]] QString tr(const char* text);

}  // namespace tallybird::toolkit
