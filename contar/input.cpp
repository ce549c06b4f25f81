// SPDX-License-Identifier: MIT
#include "contar/input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "contar/os_input.h"

namespace tallybird::contar {

// Classifies inputs and counts regular files piece by piece. inspect gives the size and offset,
// pieceCount the number of pieces, and countPiece can then run for each on a different thread with
// its own buffer. Neighbouring pieces agree on their border without talking to each other, because
// both search for it by the same rule from the same byte.
int openInput(const std::string& name) {
  if (name == kStandardInput) return STDIN_FILENO;
  int fd;
  do {
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// With a position it uses pread, which leaves the descriptor's own offset alone, so threads can
// read different parts of the same standard input.
std::ptrdiff_t readSome(int fd, char* data, std::size_t size, std::optional<std::uint64_t> at) {
  for (;;) {
    const ssize_t got =
        at ? ::pread(fd, data, size, static_cast<off_t>(*at)) : ::read(fd, data, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

InputKind inspect(const std::string& name) {
  struct stat st {};
  if (name == kStandardInput) {
    const off_t place = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
    // A regular file already at its end counts as a stream too. Naming "-" twice therefore counts
    // the rest once: the first look moves the place to the end, and the second finds nothing left.
    if (::fstat(STDIN_FILENO, &st) != 0 || !S_ISREG(st.st_mode) || place < 0 ||
        st.st_size <= place) {
      return {.stream = true};
    }
    ::lseek(STDIN_FILENO, 0, SEEK_END);
    return {.size = static_cast<std::uint64_t>(st.st_size - place),
            .offset = static_cast<std::uint64_t>(place)};
  }
  if (::stat(name.c_str(), &st) != 0) return {.problem = Problem::Unreadable};
  if (S_ISFIFO(st.st_mode)) return {.stream = true};
  if (!S_ISREG(st.st_mode)) return {.problem = Problem::NotAFile};
  if (st.st_size == 0) return {.stream = true};
  return {.size = static_cast<std::uint64_t>(st.st_size)};
}

// Rounds up, with at least one piece: 4194304 bytes make one piece and 4194305 make two.
std::uint64_t pieceCount(std::uint64_t size) {
  return std::max<std::uint64_t>(1, (size + kPieceSize - 1) / kPieceSize);
}

PieceCounts countPiece(const std::string& name, const InputKind& kind, std::uint64_t index,
                       const UnitClasses& classes, Buffer& buffer) {
  const std::uint64_t size = kind.size;
  PieceCounts piece;
  const Fd fd(openInput(name));
  if (fd.get() < 0) {
    piece.problem = Problem::Unreadable;
    return piece;
  }
  const std::uint64_t begin = index * kPieceSize;
  const std::uint64_t end = std::min(size, begin + kPieceSize);
  // The piece is the bytes from `from` (the first clean edge at or after `begin`) to the
  // first clean edge at or after `end`.
  std::optional<ByteTally> tally;
  if (index == 0) tally.emplace(classes, BytesStart::File);
  // Later pieces start one byte early, since that byte tells whether `begin` itself is a clean
  // edge. If byte 4194303 is a space and 4194304 is "b", piece 0 ends with the "b" and piece 1
  // starts at 4194305.
  for (std::uint64_t at = index == 0 ? 0 : begin - 1; at < size;) {
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), size - at));
    const std::ptrdiff_t got = readSome(fd.get(), buffer.data(), want, kind.offset + at);
    if (got < 0) {
      piece.problem = Problem::Unreadable;
      return piece;
    }
    if (got == 0) break;  // the file got shorter
    std::string_view bytes(buffer.data(), static_cast<std::size_t>(got));
    const std::uint64_t base = at;
    at += bytes.size();
    if (!tally) {
      // The edge is after the first clean byte at begin - 1 or later, before end - 1.
      const std::uint64_t last = std::min<std::uint64_t>(end - 1, base + bytes.size());
      std::size_t i = 0;
      while (base + i < last && !cleanEdge(bytes[i])) ++i;
      // No edge lies before `end`, so these bytes belong to an earlier piece and this one stays
      // empty.
      if (base + i == end - 1) return piece;  // the piece before reaches past this one
      // The whole buffer held no clean byte; the search goes on in the next read.
      if (base + i == base + bytes.size()) continue;
      tally.emplace(classes, bytes[i] == '\n' ? BytesStart::AfterLineEnd : BytesStart::AfterOther);
      bytes.remove_prefix(i + 1);
    } else if (index == 0) {
      piece.rule.feed(bytes);
    }
    // The piece ends after the first clean byte at end - 1 or later.
    const std::uint64_t from = at - bytes.size();
    // The last piece has `end` equal to `size` and skips this, running to the end of the file.
    if (at > end - 1 && end < size) {
      // Once reading has passed `end`, the search resumes at the start of each new buffer.
      std::size_t i = from >= end - 1 ? 0 : static_cast<std::size_t>(end - 1 - from);
      while (i < bytes.size() && !cleanEdge(bytes[i])) ++i;
      if (i < bytes.size()) {
        tally->feed(bytes.substr(0, i + 1));
        break;
      }
    }
    tally->feed(bytes);
  }
  if (tally) piece.counts = tally->finish();
  return piece;
}

}  // namespace tallybird::contar
