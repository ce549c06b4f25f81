// SPDX-License-Identifier: MIT
// The system calls the counter reads its inputs with, and where an input may be cut.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallybird::contar {

// The name that stands for the standard input.
inline constexpr std::string_view kStandardInput = "-";

// An open file descriptor, closed when it goes (the standard input is left open).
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

// Opens the input `name` to read ("-": the standard input); -1 when it cannot.
[[nodiscard]] int openInput(const std::string& name);

// Reads up to `size` bytes at `at` (or, for a stream, at the current place): how many, 0 at
// the end, -1 on an error.
[[nodiscard]] std::ptrdiff_t readSome(int fd, char* data, std::size_t size,
                                      std::optional<std::uint64_t> at);

// Whether a piece may start right after this byte: an ASCII byte that is neither a CR nor a
// blank, so that no sequence, CR LF or leading blank runs across the cut.
[[nodiscard]] inline bool cleanEdge(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  return b < 0x80 && b != '\r' && b != ' ';
}

}  // namespace tallybird::contar
