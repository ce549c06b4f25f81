// SPDX-License-Identifier: MIT
// The new file a save fills before it takes the page's name: made in the save's folder, where
// nobody but its maker can open it until it is complete, and removed unless it takes the name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/unique_fd.h"

namespace tallybird::files {

// Whether `name` is one a save gives its temporary.
[[nodiscard]] bool isTemporaryName(std::string_view name);

// Writes all of `bytes` to `fd`; false on a write error.
[[nodiscard]] bool writeAll(int fd, std::string_view bytes);

class Temporary {
 public:
  // A new, empty file in the folder `folder`: without a name where the file system allows
  // (Linux's O_TMPFILE), so that a save killed before it is complete leaves nothing; otherwise
  // a hidden name, created exclusively with mode 0600. Nothing when neither can be made.
  [[nodiscard]] static std::optional<Temporary> create(int folder);
  // The hidden name alone, the way create() falls back to.
  [[nodiscard]] static std::optional<Temporary> createNamed(int folder);

  Temporary(Temporary&& other) noexcept;
  Temporary& operator=(Temporary&&) = delete;
  // Removes a named temporary that did not take its name.
  ~Temporary();

  [[nodiscard]] int fd() const { return fd_.get(); }
  // Gives the file the permissions a new file of the folder gets; for the hidden name, made
  // 0600, once it is complete.
  [[nodiscard]] bool takeNewFileMode();
  // Syncs the complete file and renames it onto `name` in the folder, replacing (never
  // following) what has that name, then syncs the folder.
  [[nodiscard]] bool replace(const char* name);

 private:
  Temporary(int folder, UniqueFd fd, std::string name);

  int folder_;
  UniqueFd fd_;
  std::string name_;  // empty while the file has no name
};

}  // namespace tallybird::files
