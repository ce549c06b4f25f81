// SPDX-License-Identifier: MIT
// What a replaced file keeps of the file it replaces: its owner and group, its extended
// attributes, its permission bits and its ACL.
#pragma once

#include <sys/stat.h>

namespace tallybird::files {

// Gives the open file `to` the owner and group of `of`; false when this user may not (the
// file is another user's, or of a group the user is not in).
[[nodiscard]] bool takeOwnerAndGroup(int to, const struct stat& of);

// Carries the extended attributes, then the permission bits and the ACL, of the open file
// `from` over to the open file `to`; false when any of them cannot be carried.
[[nodiscard]] bool carryAttributes(int from, int to);

}  // namespace tallybird::files
