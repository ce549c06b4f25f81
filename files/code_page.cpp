// SPDX-License-Identifier: MIT
#include "files/code_page.h"

#include <algorithm>
#include <array>

#include "core/windows1252.h"

namespace tallybird::files {
namespace {

constexpr unsigned char kQuestion = '?';

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

char16_t fromCp1252(unsigned char byte) { return fromWindows1252(byte); }

unsigned char toCp1252(char16_t c) {
  // In these two ranges the byte equals the code unit: U+00E9 becomes 0xE9.
  if (c < kFirstWindows1252High || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  const auto* found = std::find(kWindows1252High.begin(), kWindows1252High.end(), c);
  if (found == kWindows1252High.end()) return kQuestion;
  // The place in the table gives the byte: U+2019 is at index 18, so 0x80 + 18 = 0x92.
  return static_cast<unsigned char>(kFirstWindows1252High + (found - kWindows1252High.begin()));
}

bool inCp1252(char16_t c) { return inWindows1252(c); }

std::string encodeCp1252(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A whole pair is one character and yields one '?'; a lone surrogate goes on to toCp1252,
    // which finds no byte for it and yields '?' too.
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
  // Each byte gives one unit, which encodeCp1252 turns back into the same byte, the unassigned
  // ones included.
  for (char b : bytes) text.push_back(fromCp1252(static_cast<unsigned char>(b)));
  return text;
}

}  // namespace tallybird::files
