// SPDX-License-Identifier: MIT
#include "files/file_metadata.h"

#include <acl/libacl.h>
#include <attr/libattr.h>
#include <unistd.h>

namespace tallybird::files {

bool takeOwnerAndGroup(int to, const struct stat& of) {
  struct stat now {};
  if (::fstat(to, &now) != 0) return false;
  if (now.st_uid == of.st_uid && now.st_gid == of.st_gid) return true;
  return ::fchown(to, of.st_uid, of.st_gid) == 0;
}

bool carryAttributes(int from, int to) {
  // The attributes the system's list (/etc/xattr.conf) does not mark as permissions or as
  // the file system's own; then those, with the mode, as libacl copies them.
  return ::attr_copy_fd(nullptr, from, nullptr, to, nullptr, nullptr) == 0 &&
         ::perm_copy_fd(nullptr, from, nullptr, to, nullptr) == 0;
}

}  // namespace tallybird::files
