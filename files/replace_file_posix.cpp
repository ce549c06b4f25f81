// SPDX-License-Identifier: MIT
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <QFile>
#include <cerrno>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "files/os_file.h"

namespace tallybird::files {
namespace {

// Temporaries are hidden and short, so that every name that fits as a saved page fits too.
constexpr std::string_view kTempPrefix = ".tallybird-";
constexpr std::size_t kTempRandom = 6;  // characters after the prefix
constexpr std::string_view kTempAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameTries = 100;
constexpr mode_t kNewFileMode = 0666;  // before the umask
constexpr mode_t kPermissionBits = 0777;
constexpr int kLockTries = 20;
constexpr auto kLockWait = std::chrono::milliseconds(1);

std::string tempName() {
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kTempAlphabet.size() - 1);
  std::string name(kTempPrefix);
  for (std::size_t i = 0; i < kTempRandom; ++i) name += kTempAlphabet[pick(random)];
  return name;
}

bool isTempName(std::string_view name) {
  return name.size() == kTempPrefix.size() + kTempRandom && name.starts_with(kTempPrefix) &&
         name.find_first_not_of(kTempAlphabet, kTempPrefix.size()) == std::string_view::npos;
}

struct CloseDir {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// Removes the temporaries in `folder`; only while no save runs there.
void removeTemporaries(int folder) {
  const std::unique_ptr<DIR, CloseDir> dir(
      ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir.get())) {
    struct stat info {};
    if (isTempName(entry->d_name) &&
        ::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode)) {
      ::unlinkat(folder, entry->d_name, 0);
    }
  }
}

// Every save holds a shared lock on its folder until it ends. A save that finds no lock on
// the folder knows that no other save runs there (of any Tallybird, of any user), so every
// temporary in it was left by a save that was killed; it removes them first.
void lockForSave(int folder) {
  if (::flock(folder, LOCK_EX | LOCK_NB) == 0) removeTemporaries(folder);
  // Turning the lock shared lets go of it for a moment, and another save may then take it to
  // clean up; this save has no file yet that it could remove. A lock that a stuck or hostile
  // process holds on to does not stop the save.
  for (int i = 0; i < kLockTries && ::flock(folder, LOCK_SH | LOCK_NB) != 0; ++i) {
    std::this_thread::sleep_for(kLockWait);
  }
}

// Writes all of `bytes` to `fd`, gives it `mode` when one is set, and syncs it.
bool fill(int fd, std::string_view bytes, std::optional<mode_t> mode) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return (!mode || ::fchmod(fd, *mode) == 0) && ::fsync(fd) == 0;
}

// The name of a new regular file in `folder` that holds `bytes`; nothing, and no file left,
// when it could not be written.
std::optional<std::string> writeTemporary(int folder, std::string_view bytes,
                                          std::optional<mode_t> mode) {
  // First as a file without a name (Linux): it is named only once it is written and synced,
  // so a save killed before that leaves nothing behind.
  UniqueFd unnamed(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode));
  if (unnamed) {
    if (!fill(unnamed.get(), bytes, mode)) return std::nullopt;
    const std::string self = "/proc/self/fd/" + std::to_string(unnamed.get());
    for (int i = 0; i < kNameTries; ++i) {
      std::string name = tempName();
      if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        if (unnamed.close()) return name;
        ::unlinkat(folder, name.c_str(), 0);
        return std::nullopt;
      }
      if (errno != EEXIST) break;  // no way to name it here (no /proc): a named file then
    }
  }
  // A named file, created exclusively and never through a link.
  for (int i = 0; i < kNameTries; ++i) {
    std::string name = tempName();
    UniqueFd fd(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         kNewFileMode));
    if (!fd) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    if (fill(fd.get(), bytes, mode) && fd.close()) return name;
    ::unlinkat(folder, name.c_str(), 0);
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

bool nameTaken(const QString& folder, const QString& name) {
  struct stat info {};
  return ::lstat(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), &info) == 0;
}

bool replaceWithFile(const QString& folderPath, const QString& namePath, std::string_view bytes) {
  const QByteArray name = QFile::encodeName(namePath);
  UniqueFd folder(
      ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) return false;
  lockForSave(folder.get());
  std::optional<mode_t> mode;
  struct stat existing {};
  if (::fstatat(folder.get(), name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISREG(existing.st_mode)) {
    if (::faccessat(folder.get(), name.constData(), W_OK, AT_EACCESS) != 0) return false;
    mode = existing.st_mode & kPermissionBits;
  }
  const std::optional<std::string> temp = writeTemporary(folder.get(), bytes, mode);
  if (!temp) return false;
  if (::renameat(folder.get(), temp->c_str(), folder.get(), name.constData()) == 0) return true;
  ::unlinkat(folder.get(), temp->c_str(), 0);
  return false;
}

}  // namespace tallybird::files
