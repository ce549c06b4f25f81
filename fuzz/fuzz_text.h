// SPDX-License-Identifier: MIT
// Turns a fuzzer's bytes into 16-bit text that reaches every unit while staying mostly readable:
// bytes below 0x80 and from 0x90 up are the character of the same number (so a Latin-1 file is
// a seed as it stands), and the bytes 0x80..0x8F lead a unit from further away.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tallybird::fuzzing {

// 0x80..0x87 followed by a byte b: the unit at the row's base + b.
inline constexpr std::array<char16_t, 8> kNearBases = {
    0x0000,  // C1 controls and Latin-1
    0x0100,  // Latin Extended: Œ, Š, Ÿ, Ž, ƒ, ı, ſ
    0x0200,  // modifier letters: ˆ, ˜
    0x2000,  // punctuation: dashes, quotes, …, ‰, €
    0x2100,  // letter-like symbols: ™
    0xD800,  // high surrogates
    0xDC00,  // low surrogates
    0xFF00,  // full-width forms and the last units
};
inline constexpr std::uint8_t kFirstLead = 0x80;
inline constexpr std::uint8_t kRawLead = 0x88;  // 0x88..0x8F: the next two bytes are one unit
inline constexpr std::uint8_t kFirstPlain = 0x90;

// At most `limit` units read from `data`; a lead without its bytes ends the text.
inline std::u16string textFromBytes(const std::uint8_t* data, std::size_t size, std::size_t limit) {
  std::u16string text;
  std::size_t i = 0;
  while (i < size && text.size() < limit) {
    const std::uint8_t b = data[i++];
    if (b < kFirstLead || b >= kFirstPlain) {
      text += static_cast<char16_t>(b);
    } else if (b < kRawLead) {
      if (i >= size) break;
      text += static_cast<char16_t>(kNearBases[b - kFirstLead] + data[i++]);
    } else {
      if (i + 1 >= size) break;
      text += static_cast<char16_t>(data[i] << 8 | data[i + 1]);
      i += 2;
    }
  }
  return text;
}

}  // namespace tallybird::fuzzing
