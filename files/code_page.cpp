// SPDX-License-Identifier: MIT
#include "files/code_page.h"

#include <algorithm>
#include <array>

namespace tallybird::files {
namespace {

// 0x80..0x9F: where Windows-1252 differs from Latin-1. Unassigned bytes keep their own number.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr unsigned char kFirstHigh = 0x80;
constexpr unsigned char kQuestion = '?';

// A high surrogate counts as half of a pair only when a low one follows directly; encodeCp1252
// checks both.
bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

// Byte 0x80 takes entry 0, U+20AC, while 0xE9 lies past the table and keeps its number as U+00E9.
char16_t fromCp1252(unsigned char byte) {
  if (byte >= kFirstHigh && byte < kFirstHigh + kHighControls.size()) {
    return kHighControls[byte - kFirstHigh];
  }
  return byte;
}

unsigned char toCp1252(char16_t c) {
  // U+0080..U+009F must not pass straight through, as those bytes mostly mean other characters.
  // They go to the table search, where U+0081 is found and U+0080 is not, so it becomes '?'.
  if (c < kFirstHigh || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  const auto* found = std::find(kHighControls.begin(), kHighControls.end(), c);
  if (found == kHighControls.end()) return kQuestion;
  // The table index gives the byte back: U+2122 is entry 25, hence 0x99.
  return static_cast<unsigned char>(kFirstHigh + (found - kHighControls.begin()));
}

// '?' is tested first because its own byte equals the replacement, so the result alone could not
// tell it from a missing character.
bool inCp1252(char16_t c) { return c == kQuestion || toCp1252(c) != kQuestion; }

std::string encodeCp1252(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A surrogate without its partner, even at the end of the text, falls through to toCp1252 and
    // gives its own '?'.
    if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      ++i;
      bytes.push_back(static_cast<char>(kQuestion));
      continue;
    }
    bytes.push_back(static_cast<char>(toCp1252(text[i])));
  }
  return bytes;
}

std::u16string decodeCp1252(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  // The table's entries are distinct, so encodeCp1252 turns this text back into the same bytes.
  for (char b : bytes) text.push_back(fromCp1252(static_cast<unsigned char>(b)));
  return text;
}

}  // namespace tallybird::files
