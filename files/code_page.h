// SPDX-License-Identifier: MIT
// Windows-1252, the 8-bit code page of saved pages and of dropped files that are not UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace tallybird::files {

// The character a Windows-1252 byte stands for; the five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control character of the same number.
char16_t fromCp1252(unsigned char byte);

// The Windows-1252 byte of `c`, or '?' when the code page lacks it.
unsigned char toCp1252(char16_t c);

// Whether Windows-1252 holds `c`.
bool inCp1252(char16_t c);

// One byte per character; a character the code page lacks becomes '?', a surrogate pair
// (one character outside the 16-bit range) becomes a single '?'.
std::string encodeCp1252(std::u16string_view text);

// One character per byte.
std::u16string decodeCp1252(std::string_view bytes);

}  // namespace tallybird::files
