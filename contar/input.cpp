// SPDX-License-Identifier: MIT
#include "contar/input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace tallybird::contar {
namespace {

constexpr std::string_view kStandardInput = "-";

// An open file descriptor, closed when it goes.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ > STDIN_FILENO) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  [[nodiscard]] int get() const { return fd_; }

 private:
  int fd_;
};

int openInput(const std::string& name) {
  if (name == kStandardInput) return STDIN_FILENO;
  int fd;
  do {
    fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Reads up to `size` bytes at `offset` (or, for a stream, at the current place).
std::ptrdiff_t readSome(int fd, char* data, std::size_t size, std::optional<std::uint64_t> at) {
  for (;;) {
    const ssize_t got =
        at ? ::pread(fd, data, size, static_cast<off_t>(*at)) : ::read(fd, data, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

// After this byte a piece may start on its own.
bool cleanEdge(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  return b < 0x80 && b != '\r' && b != ' ';
}

}  // namespace

InputKind inspect(const std::string& name) {
  if (name == kStandardInput) return {.stream = true};
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return {.problem = Problem::Unreadable};
  if (S_ISFIFO(st.st_mode)) return {.stream = true};
  if (!S_ISREG(st.st_mode)) return {.problem = Problem::NotAFile};
  if (st.st_size == 0) return {.stream = true};
  return {.size = static_cast<std::uint64_t>(st.st_size)};
}

std::uint64_t pieceCount(std::uint64_t size) {
  return std::max<std::uint64_t>(1, (size + kPieceSize - 1) / kPieceSize);
}

PieceCounts countPiece(const std::string& name, std::uint64_t size, std::uint64_t index,
                       const UnitClasses& classes, Buffer& buffer) {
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
  for (std::uint64_t at = index == 0 ? 0 : begin - 1; at < size;) {
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), size - at));
    const std::ptrdiff_t got = readSome(fd.get(), buffer.data(), want, at);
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
      if (base + i == end - 1) return piece;  // the piece before reaches past this one
      if (base + i == base + bytes.size()) continue;
      tally.emplace(classes, bytes[i] == '\n' ? BytesStart::AfterLineEnd : BytesStart::AfterOther);
      bytes.remove_prefix(i + 1);
    } else if (index == 0) {
      piece.rule.feed(bytes);
    }
    // The piece ends after the first clean byte at end - 1 or later.
    const std::uint64_t from = at - bytes.size();
    if (at > end - 1 && end < size) {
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

PieceCounts countStream(const std::string& name, const UnitClasses& classes, Buffer& buffer) {
  PieceCounts piece;
  const Fd fd(openInput(name));
  if (fd.get() < 0) {
    piece.problem = Problem::Unreadable;
    return piece;
  }
  ByteTally tally(classes);
  // A file that says it is empty is bounded; a pipe or the standard input is not.
  struct stat st {};
  const bool bounded = name != kStandardInput && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode);
  std::uint64_t total = 0;
  for (;;) {
    const std::ptrdiff_t got = readSome(fd.get(), buffer.data(), buffer.size(), std::nullopt);
    if (got < 0) {
      piece.problem = Problem::Unreadable;
      return piece;
    }
    if (got == 0) break;
    total += static_cast<std::uint64_t>(got);
    if (bounded && total > kMostUnsizedBytes) {
      piece.problem = Problem::TooLarge;
      return piece;
    }
    const std::string_view bytes(buffer.data(), static_cast<std::size_t>(got));
    piece.rule.feed(bytes);
    tally.feed(bytes);
  }
  piece.counts = tally.finish();
  return piece;
}

}  // namespace tallybird::contar
