// SPDX-License-Identifier: MIT
// Printing the page on screen on the default printer.
#pragma once

#include <string_view>

class QWidget;

namespace tallybird::files {

// Asks over `owner` whether to print, warning that long lines may be cut; prints `text` on Yes.
void confirmAndPrint(QWidget* owner, std::u16string_view text);

// Prints an empty line, then the lines of `text`, in black "Segoe UI" 12 from 0.5 cm below the
// top of the printable area, on the default printer. Lines are not wrapped; a sheet that is
// full goes on to the next. A failure shows the print failure message over `owner`.
void ePrint(QWidget* owner, std::u16string_view text);

}  // namespace tallybird::files
