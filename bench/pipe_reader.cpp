// SPDX-License-Identifier: MIT
// The least any program pays to take a pipe's bytes: it asks for the pipe buffer the counter
// asks for (1 MiB, or the most /proc/sys/fs/pipe-max-size allows), reads the standard input
// into one buffer of that size until its end and looks at nothing.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <fstream>
#include <vector>

int main() {
  constexpr std::size_t kBuffer = std::size_t{1} << 20;  // bytes
  std::size_t largest = kBuffer;
  std::ifstream("/proc/sys/fs/pipe-max-size") >> largest;
  ::fcntl(0, F_SETPIPE_SZ, static_cast<int>(std::min(kBuffer, largest)));
  std::vector<char> buffer(kBuffer);
  for (;;) {
    const ssize_t got = ::read(0, buffer.data(), buffer.size());
    if (got == 0) return 0;
    if (got < 0 && errno != EINTR) return 1;
  }
}
