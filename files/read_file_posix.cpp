// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <cerrno>

#include "files/os_file.h"

namespace tallybird::files {

// Opens a regular file for reading and reads it either in sequence or at a given offset. Both
// reads start over when a signal interrupts them, and return the number of bytes got, 0 at the end
// or when no data is ready, and -1 on another error.
std::optional<ReadOnlyFile> ReadOnlyFile::open(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat info {};
  if (::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  // Some files of /proc stat as regular files yet wait for data that may never come.
  UniqueFd fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  // Checked again on the open descriptor, since the path may have come to lead elsewhere after the
  // first check.
  if (!fd || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return ReadOnlyFile(std::move(fd));
}

std::ptrdiff_t ReadOnlyFile::read(char* data, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd_.get(), data, size);
    if (got >= 0) return got;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    if (errno != EINTR) return -1;
  }
}

std::ptrdiff_t ReadOnlyFile::readAt(std::size_t offset, char* data, std::size_t size) {
  for (;;) {
    const ssize_t got = ::pread(fd_.get(), data, size, static_cast<off_t>(offset));
    if (got >= 0) return got;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    if (errno != EINTR) return -1;
  }
}

}  // namespace tallybird::files
