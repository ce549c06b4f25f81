// SPDX-License-Identifier: MIT
// Where pages are saved. A copy of the program run from its build folder, or from a folder the
// user unpacked it into, saves in its own folder when the user may create files there. An
// installed copy, whatever its prefix and whoever runs it, and a copy in a folder that takes no
// new files, save in a folder "Tallybird" in the user's documents folder, made by the first save.
#pragma once

#include <QString>

#include "files/unique_fd.h"

namespace tallybird::files {

// A window's save folder, opened once and kept open for the window's life: every save goes to
// that folder, even when its path later leads elsewhere (the folder renamed, a link put in its
// place).
class SaveFolder {
 public:
  // The folder at `path`, opened at once when it is there; `makeOnSave` for one that the
  // first save makes.
  SaveFolder(QString path, bool makeOnSave = false);

  [[nodiscard]] const QString& path() const { return path_; }
  [[nodiscard]] bool makeOnSave() const { return makeOnSave_; }
  // The open folder; -1 when there is none. A folder that saves make is made and opened
  // here when it is missing, or made again when it was removed; another folder that is gone
  // stays gone.
  [[nodiscard]] int descriptor();

 private:
  void open();

  QString path_;
  bool makeOnSave_;
  UniqueFd fd_;
};

// Whether the running user may create files in `folder`.
[[nodiscard]] bool mayCreateFilesIn(const QString& folder);

// Whether the program in `programFolder` is an installed copy: the desktop entry that
// installing lays down is where the install puts it, seen from either folder the install may
// give the program (the prefix's bin, or its own folder in the prefix's libexec).
[[nodiscard]] bool isInstalledCopy(const QString& programFolder);

// The save folder for the program in `programFolder`, asking `mayCreateFiles` whether that
// folder takes new files.
[[nodiscard]] SaveFolder chooseSaveFolder(
    const QString& programFolder, bool (*mayCreateFiles)(const QString&) = mayCreateFilesIn);

}  // namespace tallybird::files
