// SPDX-License-Identifier: MIT
// The vector paths of counting from bytes: whole groups of 64 bytes classified at once into bit
// masks, for the ASCII classes, the words rule, the line ends and both readings of the other
// bytes (each byte of its own in Windows-1252; in UTF-8 the valid sequences, the rest a U+FFFD a
// byte).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tallybird::bytescan {

inline constexpr std::size_t kGroup = 64;       // bytes whose masks make one 64-bit word
inline constexpr std::size_t kLookAhead = 3;    // bytes past a group a scan reads
inline constexpr std::size_t kMostLetters = 4;  // letters outside ASCII a scan compares with

// The letters outside ASCII of each reading, as the scans compare with them.
struct Letters {
  std::array<unsigned char, kMostLetters> windows1252{};  // bytes
  std::size_t windows1252Count = 0;
  std::array<std::array<unsigned char, 2>, kMostLetters> utf8{};  // two-byte sequences
  std::size_t utf8Count = 0;
};

// What a scan knows of the bytes before the group it starts at.
struct Carry {
  bool separator = false;     // the byte before is a blank or a line end
  bool cr = false;            // the byte before is a CR
  std::uint64_t covered = 0;  // the first bytes that end a sequence begun before, bit i byte i
};

struct Sums {
  std::uint64_t nonAscii = 0;
  std::uint64_t letters = 0;  // ASCII
  std::uint64_t digits = 0;
  std::uint64_t blanks = 0;
  std::uint64_t crs = 0;
  std::uint64_t lfs = 0;
  std::uint64_t crLfs = 0;
  std::uint64_t starts = 0;
  std::uint64_t windows1252Letters = 0;
  std::uint64_t utf8Letters = 0;
  std::uint64_t covered = 0;        // continuation bytes of valid UTF-8 sequences
  std::uint64_t fourByteLeads = 0;  // of valid sequences, which give two units each
};

// Scans `groups` groups of 64 bytes from `p`, reading kLookAhead bytes past them, after a
// byte other than a blank has been counted.
using Scan = void (*)(const char* p, std::size_t groups, const Letters& letters, Carry& carry,
                      Sums& sums);

#if defined(__x86_64__)
void scanSse2(const char* p, std::size_t groups, const Letters& letters, Carry& carry, Sums& sums);
void scanAvx2(const char* p, std::size_t groups, const Letters& letters, Carry& carry, Sums& sums);
#endif

}  // namespace tallybird::bytescan
