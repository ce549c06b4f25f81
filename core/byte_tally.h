// SPDX-License-Identifier: MIT
// Counting a text file straight from its bytes, in one pass and in chunks of any size: the six
// counts of the text its drop gives (read as UTF-8 or as Windows-1252, a byte order mark left
// out, every line end as CR LF but the file's last), under both readings at once, so that the
// encoding rule can pick one at the end (a file that starts with the mark is only ever UTF-8:
// its Windows-1252 counts leave the mark out too). A file may also be counted in pieces, each
// on its own, whose counts add up in order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/byte_scan.h"
#include "core/encoding_rule.h"
#include "core/text_tally.h"
#include "core/unit_classes.h"

namespace tallybird {

// What a run of a file's bytes adds to its counts.
struct ByteCounts {
  // Indexed by UnitClass: the ASCII bytes, which both readings read alike, line ends included;
  // then the units that the other bytes give in each reading.
  std::array<std::uint64_t, kUnitClasses> ascii{};
  std::array<std::uint64_t, kUnitClasses> utf8{};
  std::array<std::uint64_t, kUnitClasses> windows1252{};
  std::uint64_t bytes = 0;      // bytes counted; a byte order mark is not
  std::uint64_t utf8Units = 0;  // the UTF-8 reading's units of the bytes from 0x80 on
  std::uint64_t crs = 0;
  std::uint64_t lfs = 0;
  std::uint64_t crLfs = 0;   // CRs right before an LF
  std::uint64_t starts = 0;  // words begun after the first one
  // Where the first byte other than a blank is, from the first byte counted; only a file's
  // first piece knows it.
  std::optional<std::uint64_t> firstNonBlank;
  std::uint8_t lineEndAtEnd = 0;  // bytes of the line end the run ends with: 0, 1 or 2

  // Adds `next`, the run that follows this one.
  ByteCounts& operator+=(const ByteCounts& next);
};

// Where the bytes fed to a ByteTally stand in their file.
enum class BytesStart {
  File,          // at its start
  AfterLineEnd,  // right after an LF
  AfterOther,    // right after an ASCII byte that is neither a line end nor a blank
};

class ByteTally {
 public:
  // Counts with the unit classes `classes` (which must outlive it), by `path` where the
  // classes allow it and by the scalar path otherwise.
  explicit ByteTally(const UnitClasses& classes, BytesStart start = BytesStart::File,
                     CountPath path = fastestCountPath());

  // Counts `bytes` as the next part of the run: a UTF-8 sequence, a CR LF pair or a word may
  // run across the cut.
  void feed(std::string_view bytes);

  // Ends the run and gives its counts; a UTF-8 sequence the last bytes left cut reads as one
  // U+FFFD a byte.
  [[nodiscard]] ByteCounts finish();

 private:
  void scan(std::string_view bytes);
  void scanScalar(std::string_view bytes);
  void addVectorSums(const bytescan::Sums& sums, std::size_t bytes);
  void decodeRun(std::string_view run, bool runEnds);

  const UnitClasses& classes_;
  bytescan::Scan vectorScan_ = nullptr;  // none: the scalar path counts everything
  bytescan::Letters letters_;
  ByteCounts counts_;
  std::string head_;  // the file's first bytes, until it is known whether they are a mark
  bool headDone_;
  std::string cut_;                     // a UTF-8 sequence the bytes so far leave cut
  std::size_t coveredAhead_ = 0;        // next bytes that end a sequence the vector path counted
  bool started_;                        // a byte other than a blank has been counted
  bool sepBefore_;                      // the last byte is a blank or a line end, after the start
  bool crBefore_ = false;               // the last byte is a CR
  std::array<std::uint8_t, 2> last_{};  // the last two bytes counted
};

// The six counts of a whole file from the counts of all its bytes, in `encoding`.
[[nodiscard]] TallyCounts fileCounts(const ByteCounts& counts, Encoding encoding,
                                     const UnitClasses& classes);

}  // namespace tallybird
