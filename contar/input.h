// SPDX-License-Identifier: MIT
// Reading one input of the terminal counter: what it is, and its counts, read once, straight
// from its bytes, in a buffer the caller reuses.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/byte_tally.h"
#include "core/encoding_rule.h"

namespace tallybird::contar {

// Why an input has no counts; Document: a document whose text cannot be read, which says why.
enum class Problem { None, Unreadable, NotAFile, TooLarge, Document };

// Bytes read at a time; each thread keeps one buffer of this size.
inline constexpr std::size_t kReadSize = std::size_t{256} * 1024;
// A stream is read in buffers of this size, each counted as a piece while the next are filled.
inline constexpr std::size_t kStreamBuffer = std::size_t{1} << 20;
// A file is counted in pieces of about this size, each on its own thread.
inline constexpr std::uint64_t kPieceSize = std::uint64_t{4} * 1024 * 1024;
// An input that does not say its size (a pipe, a file of /proc) is read to its end, but a
// file that says it is empty and gives more than this is no file of text.
inline constexpr std::uint64_t kMostUnsizedBytes = std::uint64_t{64} * 1024 * 1024;

// Bytes to read into, left as they are until a read fills them, so that a buffer costs no
// memory a read does not use.
class Buffer {
 public:
  // A unique_ptr<char[]> made for overwrite is the one owner of bytes that leaves them
  // unwritten; std::vector and std::array write them all.
  explicit Buffer(std::size_t size)
      : bytes_(std::make_unique_for_overwrite<char[]>(size)),  // NOLINT(modernize-avoid-c-arrays)
        size_(size) {}
  [[nodiscard]] char* data() { return bytes_.get(); }
  [[nodiscard]] std::size_t size() const { return size_; }

 private:
  std::unique_ptr<char[]> bytes_;  // NOLINT(modernize-avoid-c-arrays)
  std::size_t size_;
};

// What the counter learns of an input before it reads it.
struct InputKind {
  Problem problem = Problem::None;
  bool stream = false;       // read to its end in one go: a pipe, a terminal, a size-0 file
  std::uint64_t size = 0;    // of a regular file that is not a stream, from `offset`
  std::uint64_t offset = 0;  // where its bytes start: the standard input's place in its file
};

// Looks at the input `name` ("-": the standard input); follows links, as opening does. The
// standard input, when it is a regular file, is counted from its place to its end, and is left
// at its end, as a reader that reads it to its end leaves it.
[[nodiscard]] InputKind inspect(const std::string& name);

// The counts of one piece of a file, and for the first piece the encoding rule's view.
struct PieceCounts {
  Problem problem = Problem::None;
  ByteCounts counts;
  EncodingRule rule;  // fed by the first piece only
};

// Counts piece `index` of the regular file `name` of kind.size bytes: the bytes from the first
// clean edge at or after index * kPieceSize up to the next piece's. An edge is clean after an
// ASCII byte that is neither a CR nor a blank, so that no sequence, CR LF or leading blank
// runs across it; a file with no such byte is counted in fewer, longer pieces.
[[nodiscard]] PieceCounts countPiece(const std::string& name, const InputKind& kind,
                                     std::uint64_t index, const UnitClasses& classes,
                                     Buffer& buffer);

// The number of pieces a regular file of `size` bytes is counted in.
[[nodiscard]] std::uint64_t pieceCount(std::uint64_t size);

// Counts a stream from its start to its end (the standard input when `name` is "-"), read on
// the calling thread and counted in pieces on `threads` threads (1: all on the calling one).
[[nodiscard]] PieceCounts countStream(const std::string& name, const UnitClasses& classes,
                                      unsigned threads);

}  // namespace tallybird::contar
