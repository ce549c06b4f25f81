// SPDX-License-Identifier: MIT
// Saves of any Tallybird, of any user, that run at once in one folder: each holds a shared
// lock on the folder while it writes, and a save that finds the folder unlocked first removes
// the temporaries that killed saves left there.
#pragma once

namespace tallybird::files {

class SaveLock {
 public:
  // Takes the shared lock of `folder`, waiting at most a few seconds: a lock that a stuck or
  // hostile process holds does not stop the save, which then goes on unlocked. A save that
  // can lock the folder alone first removes this user's temporaries there that are older than
  // a few minutes; another user's file is never removed.
  explicit SaveLock(int folder);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

 private:
  int folder_;
  bool locked_ = false;
};

}  // namespace tallybird::files
