// SPDX-License-Identifier: MIT
// Where pages are saved: the program's folder when the user may create files there, as when it
// runs from its build or an unpacked folder; otherwise, as when it is installed under /usr, a
// folder "Tallybird" in the user's documents folder, made by the first save.
#pragma once

#include <QString>

namespace tallybird::files {

struct SaveFolder {
  QString path;
  bool makeOnSave = false;  // missing until the first save makes it
};

// Whether the running user may create files in `folder`.
bool mayCreateFilesIn(const QString& folder);

// The save folder for a program in `programFolder`, asking `mayCreateFiles` whether that
// folder takes new files.
SaveFolder chooseSaveFolder(const QString& programFolder,
                            bool (*mayCreateFiles)(const QString&) = mayCreateFilesIn);

// Makes `folder` and the folders above it when it is one a save makes and is missing; a folder
// that cannot be made is left to the save to report.
void makeForSave(const SaveFolder& folder);

}  // namespace tallybird::files
