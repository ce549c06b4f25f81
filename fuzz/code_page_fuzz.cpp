// SPDX-License-Identifier: MIT
// Windows-1252 both ways, on any bytes and any text: every byte decodes to its character of the
// code page, every character of the code page encodes back to its byte, and every other
// character (a surrogate pair counting as one) encodes to "?".
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/code_page.h"
#include "fuzz/fuzz_text.h"

namespace {

using tallybird::files::decodeCp1252;
using tallybird::files::encodeCp1252;
using tallybird::files::fromCp1252;
using tallybird::files::toCp1252;

constexpr int kNone = -1;
constexpr std::size_t kMaxText = 1 << 14;  // units

void fail(const char* what) {
  std::fprintf(stderr, "code_page_fuzz: %s\n", what);
  std::abort();
}

// The code page where it is not Latin-1, 0x80..0x9F, as the Unicode mapping table of cp1252
// gives it; the five bytes it leaves unassigned stand for the control of their own number.
constexpr std::array<char16_t, 32> kWindowsRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

char16_t charOfByte(int b) { return b >= 0x80 && b <= 0x9F ? kWindowsRange[b - 0x80] : b; }

// For every 16-bit unit, the byte of the code page that stands for it, or kNone.
std::array<int, 0x10000> byteOfEachUnit() {
  std::array<int, 0x10000> byteOf;
  byteOf.fill(kNone);
  for (int b = 0; b < 256; ++b) byteOf[charOfByte(b)] = b;
  return byteOf;
}

const std::array<int, 0x10000> kByteOf = byteOfEachUnit();

bool isHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The bytes `text` must encode to, character by character.
std::string expectedBytes(const std::u16string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isHigh(text[i]) && i + 1 < text.size() && isLow(text[i + 1])) {
      bytes += '?';  // one character beyond the 16-bit range
      ++i;
      continue;
    }
    const int b = kByteOf[text[i]];
    bytes += b == kNone ? '?' : static_cast<char>(b);
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string decoded = decodeCp1252(bytes);
  if (decoded.size() != bytes.size()) fail("decoding did not give one character per byte");
  for (std::size_t i = 0; i < size; ++i) {
    if (decoded[i] != charOfByte(data[i]) || fromCp1252(data[i]) != decoded[i]) {
      fail("a byte decodes to another character");
    }
  }
  if (encodeCp1252(decoded) != bytes) fail("decoded bytes do not encode back");

  const std::u16string text = tallybird::fuzzing::textFromBytes(data, size, kMaxText);
  if (encodeCp1252(text) != expectedBytes(text)) fail("a character encodes to the wrong byte");
  for (char16_t c : text) {
    const int b = kByteOf[c];
    if (toCp1252(c) != (b == kNone ? '?' : b)) fail("toCp1252 disagrees with the code page");
  }
  return 0;
}
