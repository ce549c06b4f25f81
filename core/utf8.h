// SPDX-License-Identifier: MIT
// Reading UTF-8 one sequence at a time, as the program's decoder reads it: a byte that starts
// no whole, valid sequence (a stray continuation byte, an overlong form, a surrogate, a code
// point past U+10FFFF, a sequence cut short) stands for one U+FFFD by itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tallybird::utf8 {

inline constexpr char16_t kReplacement = 0xFFFD;
inline constexpr std::size_t kLongestSequence = 4;  // bytes

[[nodiscard]] constexpr bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// How many bytes the sequence that `lead` starts takes; 1 for a byte that starts none.
[[nodiscard]] constexpr std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  return 1;
}

// What the bytes at the start of `bytes` (not empty) stand for.
struct Sequence {
  enum class Kind { Valid, Invalid, Cut } kind;
  std::size_t length;  // bytes taken: the sequence's for Valid, 1 for Invalid
  char32_t codePoint;  // for Valid
};

// Reads the sequence `bytes` starts with. Cut: the bytes end inside a sequence that may still
// be valid when more bytes follow; at the end of the input that is Invalid.
[[nodiscard]] constexpr Sequence readSequence(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {Sequence::Kind::Valid, 1, lead};
  const std::size_t length = sequenceLength(lead);
  if (length == 1) return {Sequence::Kind::Invalid, 1, 0};
  char32_t code = lead & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return {Sequence::Kind::Cut, 0, 0};
    const auto next = static_cast<unsigned char>(bytes[i]);
    if (!isContinuation(next)) return {Sequence::Kind::Invalid, 1, 0};
    code = (code << 6) | (next & 0x3FU);
  }
  constexpr std::array<char32_t, 5> kLeast = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = code >= kLeast[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  if (!valid) return {Sequence::Kind::Invalid, 1, 0};
  return {Sequence::Kind::Valid, length, code};
}

}  // namespace tallybird::utf8
