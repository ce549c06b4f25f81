// SPDX-License-Identifier: MIT
// The operating system calls behind saving and dropping files.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string_view>

#include "files/unique_fd.h"

namespace tallybird::files {

// Whether anything has the name `name` in `folder`: a file, a folder, a device, or a link,
// even one that leads nowhere.
bool nameTaken(const QString& folder, const QString& name);

// Makes `name` in `folder` a regular file that holds `bytes`, or leaves the folder as it was.
// The bytes go to a new file in `folder`, which is synced and then renamed onto `name`: a link
// at `name` is replaced, never followed, and an existing regular file keeps its permission
// bits; one this process may not write is not replaced. Temporaries that killed saves left in
// `folder` are removed once no other save runs there.
[[nodiscard]] bool replaceWithFile(const QString& folder, const QString& name,
                                   std::string_view bytes);

// A regular file opened for reading, whose reads never wait.
class ReadOnlyFile {
 public:
  // Opens the file at `path`; nothing when it is no regular file or cannot be opened. What
  // is not a regular file (a FIFO, a device) is refused before it is opened.
  [[nodiscard]] static std::optional<ReadOnlyFile> open(const QString& path);
  // Reads up to `size` bytes into `data`: how many were read, 0 at the end of the file or
  // where a read would wait, and -1 on a read error.
  [[nodiscard]] std::ptrdiff_t read(char* data, std::size_t size);

 private:
  explicit ReadOnlyFile(UniqueFd fd) : fd_(std::move(fd)) {}

  UniqueFd fd_;
};

}  // namespace tallybird::files
