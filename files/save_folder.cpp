// SPDX-License-Identifier: MIT
#include "files/save_folder.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace tallybird::files {

// Picks the save folder by a permission check and leaves creating it to the save. Adding a file to
// a folder takes both write and search permission, hence W_OK together with X_OK.
bool mayCreateFilesIn(const QString& folder) {
  return QFileInfo(folder).isDir() &&
         ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

SaveFolder chooseSaveFolder(const QString& programFolder, bool (*mayCreateFiles)(const QString&)) {
  // makeOnSave stays false here, so makeForSave leaves the program's folder alone.
  if (mayCreateFiles(programFolder)) return {programFolder};
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return {QDir(documents).filePath(QStringLiteral("Tallybird")), true};
}

void makeForSave(const SaveFolder& folder) {
  if (folder.makeOnSave) QDir().mkpath(folder.path);
}

}  // namespace tallybird::files
