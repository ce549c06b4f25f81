// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <optional>

#include "files/file_metadata.h"
#include "files/os_file.h"
#include "files/save_lock.h"
#include "files/temporary_file.h"

namespace tallybird::files {
namespace {

// Opens the file `name` of `folder`, without following a link, when it is still the regular
// file `expected`; without waiting, should a FIFO have taken its place.
UniqueFd openSameFile(int folder, const char* name, int access, const struct stat& expected) {
  UniqueFd fd(::openat(folder, name, access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat now {};
  if (!fd || ::fstat(fd.get(), &now) != 0 || !S_ISREG(now.st_mode) ||
      now.st_dev != expected.st_dev || now.st_ino != expected.st_ino) {
    return {};
  }
  return fd;
}

// Truncates the file `existing` at `name` and writes `bytes` into it, then syncs it: the file
// keeps all it has, whoever owns it.
bool writeInPlace(int folder, const char* name, const struct stat& existing,
                  std::string_view bytes) {
  UniqueFd fd = openSameFile(folder, name, O_WRONLY, existing);
  return fd && ::ftruncate(fd.get(), 0) == 0 && writeAll(fd.get(), bytes) &&
         ::fsync(fd.get()) == 0 && fd.close();
}

// A new file at `name`, where no regular file was.
bool writeNew(int folder, const char* name, std::string_view bytes) {
  std::optional<Temporary> temp = Temporary::create(folder);
  return temp && writeAll(temp->fd(), bytes) && temp->takeNewFileMode() && temp->replace(name);
}

// Replaces the regular file `existing` at `name`, which this user may write.
bool replaceExisting(int folder, const char* name, const struct stat& existing,
                     std::string_view bytes) {
  std::optional<Temporary> temp = Temporary::create(folder);
  if (!temp) return false;
  // A file this user cannot read, or whose owner and group a new file cannot take, is written
  // in place; so is one whose attributes cannot be carried over.
  const UniqueFd old = openSameFile(folder, name, O_RDONLY, existing);
  if (!old || !takeOwnerAndGroup(temp->fd(), existing)) {
    temp.reset();
    return writeInPlace(folder, name, existing, bytes);
  }
  if (!writeAll(temp->fd(), bytes)) return false;
  if (!carryAttributes(old.get(), temp->fd())) {
    temp.reset();
    return writeInPlace(folder, name, existing, bytes);
  }
  return temp->replace(name);
}

}  // namespace

bool nameTaken(int folder, const QString& name) {
  struct stat info {};
  return ::fstatat(folder, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool replaceWithFile(int folder, const QString& nameText, std::string_view bytes) {
  const QByteArray name = QFile::encodeName(nameText);
  const SaveLock lock(folder);
  struct stat existing {};
  if (::fstatat(folder, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(existing.st_mode)) {
    return writeNew(folder, name.constData(), bytes);
  }
  if (::faccessat(folder, name.constData(), W_OK, AT_EACCESS) != 0) return false;
  return replaceExisting(folder, name.constData(), existing, bytes);
}

}  // namespace tallybird::files
