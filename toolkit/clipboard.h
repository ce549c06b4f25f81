// SPDX-License-Identifier: MIT
// The page's text on the system clipboard, with the line ends other programs expect.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tallybird::toolkit {

// `text` as other programs take it from the clipboard: unit for unit, with each CR LF as LF.
QString clipboardForm(std::u16string_view text);

// Empties the clipboard, then puts `text` on it unit for unit, with each CR LF as LF.
void copyToClipboard(std::u16string_view text);

// The clipboard's text with each CR LF, lone CR and lone LF as CR LF, cut after `keep` units;
// empty when it holds none.
std::u16string clipboardText(std::size_t keep = std::u16string::npos);

}  // namespace tallybird::toolkit
