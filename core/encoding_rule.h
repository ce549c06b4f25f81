// SPDX-License-Identifier: MIT
// Which encoding a text file is read in. Every reader of files (a drop, a file named on the
// command line, the terminal counter) decides by this one rule, from the same bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallybird {

enum class Encoding { Utf8, Windows1252 };

// The bytes of a file the rule looks at: its first 64 KiB, and no more, so that a reader which
// keeps only the start of a file decides as one that reads all of it.
inline constexpr std::size_t kEncodingWindow = std::size_t{64} * 1024;

// The rule, on the first kEncodingWindow bytes of the file (all of it when shorter), so that a
// page saved by this program (Windows-1252, at most a few thousand bytes, ending with CR LF)
// comes back the same and a UTF-8 file from elsewhere still reads as UTF-8:
//  - UTF-8 when the file starts with the UTF-8 byte order mark;
//  - Windows-1252 when the UTF-8 reading of the file replaces one of those bytes by U+FFFD
//    (a sequence that runs past them is judged with the bytes that follow);
//  - Windows-1252 when the file is no longer than kEncodingWindow, ends with CR LF and holds a
//    character up to U+07FF that Windows-1252 lacks;
//  - UTF-8 otherwise.
// The known ambiguity: a saved page whose text holds a UTF-8 sequence written as Windows-1252
// characters (such as "Ã©", the bytes of "é") reads back as UTF-8.
class EncodingRule {
 public:
  // Takes the next bytes of the file, from its start; bytes the rule does not need are left.
  void feed(std::string_view bytes);
  // Whether the bytes fed so far decide the encoding, whatever follows them.
  [[nodiscard]] bool decided() const;
  // The encoding; when not decided(), the bytes fed so far are taken as the whole file.
  [[nodiscard]] Encoding decide() const;

 private:
  // Judges the sequences of `bytes`, the file's from offset `begin`, that start in the window.
  void judge(std::string_view bytes, std::uint64_t begin);

  std::uint64_t fed_ = 0;                // bytes fed so far
  std::string head_;                     // the file's first bytes, up to a byte order mark's length
  std::string cut_;                      // a sequence the last bytes fed leave cut
  std::array<unsigned char, 2> last_{};  // the last two bytes of the file fed so far
  bool invalid_ = false;                 // a byte of the window reads as U+FFFD
  bool outsideWindows1252_ = false;      // a character up to U+07FF that Windows-1252 lacks
};

}  // namespace tallybird
