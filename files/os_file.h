// SPDX-License-Identifier: MIT
// The operating system calls behind saving and dropping files.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string_view>

#include "files/unique_fd.h"

namespace tallybird::files {

// Whether anything has the name `name` in the open folder `folder`: a file, a folder, a
// device, or a link, even one that leads nowhere.
[[nodiscard]] bool nameTaken(int folder, const QString& name);

// Makes `name` in the open folder `folder` a regular file that holds `bytes`, or fails. A
// regular file at `name` that this user may not write is not replaced; one it may write keeps
// its owner, group, permissions, ACL and extended attributes. Where the new file can take
// them all (this user's own file), it is written beside, synced and renamed onto the name, so
// that a failed or killed save leaves the old file whole; otherwise the file itself is
// truncated and written again, as the user's editors do with another user's file. A link at
// `name` is replaced, never followed. The folder is synced after the rename.
[[nodiscard]] bool replaceWithFile(int folder, const QString& name, std::string_view bytes);

// A regular file opened for reading, whose reads never wait.
class ReadOnlyFile {
 public:
  // Opens the file at `path`; nothing when it is no regular file or cannot be opened. What
  // is not a regular file (a FIFO, a device) is refused before it is opened.
  [[nodiscard]] static std::optional<ReadOnlyFile> open(const QString& path);
  // Reads up to `size` bytes into `data`: how many were read, 0 at the end of the file or
  // where a read would wait, and -1 on a read error.
  [[nodiscard]] std::ptrdiff_t read(char* data, std::size_t size);
  // The same from `offset` bytes into the file, without moving where read() goes on.
  [[nodiscard]] std::ptrdiff_t readAt(std::size_t offset, char* data, std::size_t size);

 private:
  explicit ReadOnlyFile(UniqueFd fd) : fd_(std::move(fd)) {}

  UniqueFd fd_;
};

}  // namespace tallybird::files
