// SPDX-License-Identifier: MIT
#include "files/save_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

#include "files/temporary_file.h"

namespace tallybird::files {
namespace {

using namespace std::chrono_literals;

constexpr auto kLockBound = 3s;           // the longest a save waits for the lock
constexpr auto kFirstPoll = 1ms;          // the first wait between tries, doubled up to
constexpr auto kLongestPoll = 25ms;       // this
constexpr std::time_t kStaleAfter = 300;  // s: a temporary this old is left by a killed save

struct CloseDir {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// Removes this user's temporaries in `folder` that no save has written for kStaleAfter. A
// younger one may belong to a save that runs without the lock.
void removeStaleTemporaries(int folder) {
  const std::unique_ptr<DIR, CloseDir> dir(
      ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
  if (!dir) return;
  const std::time_t now = std::time(nullptr);
  const uid_t self = ::geteuid();
  while (const dirent* entry = ::readdir(dir.get())) {
    struct stat info {};
    if (isTemporaryName(entry->d_name) &&
        ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode) && info.st_uid == self && now - info.st_mtime >= kStaleAfter) {
      ::unlinkat(folder, entry->d_name, 0);
    }
  }
}

}  // namespace

SaveLock::SaveLock(int folder) : folder_(folder) {
  // Alone in the folder: every temporary old enough was left by a killed save.
  if (::flock(folder, LOCK_EX | LOCK_NB) == 0) removeStaleTemporaries(folder);
  // Turning the lock shared lets go of it for a moment, and another save may then take it to
  // clean up; this save has no temporary yet that it could remove.
  const auto giveUp = std::chrono::steady_clock::now() + kLockBound;
  for (auto wait = kFirstPoll;; wait = std::min(2 * wait, kLongestPoll)) {
    locked_ = ::flock(folder, LOCK_SH | LOCK_NB) == 0;
    // A folder that takes no locks (some network file systems) is saved to unlocked.
    if (locked_ || errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) break;
    std::this_thread::sleep_for(wait);
  }
}

SaveLock::~SaveLock() {
  if (locked_) ::flock(folder_, LOCK_UN);
}

}  // namespace tallybird::files
