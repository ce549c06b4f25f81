// SPDX-License-Identifier: MIT
// What the random run types, pastes and drops.
#pragma once

#include <random>
#include <string>
#include <string_view>

#include <QString>

namespace tallybird::ui::testing {

// Mostly short words and blanks, some line breaks (CR LF, or of any kind), now and then a
// character a file name cannot hold or the code page lacks.
std::u16string randomText(std::mt19937& random, std::size_t length, bool anyLineEnd);
// A length from a few characters to well over nine pages.
std::size_t randomLength(std::mt19937& random);
// The bytes of a dropped file: Latin-1 text that can never read as UTF-8, with line ends of
// every kind, at its edges too.
std::string randomFile(std::mt19937& random, std::size_t length);
// The start of `text` and its length, for the log of the steps.
QString describe(std::u16string_view text);

}  // namespace tallybird::ui::testing
