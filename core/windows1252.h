// SPDX-License-Identifier: MIT
// Windows-1252, the 8-bit code page of saved pages and of text files that are not UTF-8: the
// one table that tells what each byte stands for.
#pragma once

#include <array>

namespace tallybird {

inline constexpr unsigned char kFirstWindows1252High = 0x80;

// 0x80..0x9F: where Windows-1252 differs from Latin-1. Unassigned bytes keep their own number.
inline constexpr std::array<char16_t, 32> kWindows1252High = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

// The character a Windows-1252 byte stands for; the five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control character of the same number.
[[nodiscard]] constexpr char16_t fromWindows1252(unsigned char byte) {
  if (byte >= kFirstWindows1252High && byte < kFirstWindows1252High + kWindows1252High.size()) {
    return kWindows1252High[byte - kFirstWindows1252High];
  }
  return byte;
}

// Whether Windows-1252 has a byte for `c`.
[[nodiscard]] constexpr bool inWindows1252(char16_t c) {
  if (c < kFirstWindows1252High || (c >= 0xA0 && c <= 0xFF)) return true;
  for (const char16_t high : kWindows1252High) {
    if (high == c) return true;
  }
  return false;
}

}  // namespace tallybird
