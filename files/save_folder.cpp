// SPDX-License-Identifier: MIT
#include "files/save_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <array>

namespace tallybird::files {
namespace {

// The installed desktop entry, seen from each folder the install may put the program in
// (written by CMake from the install's folders).
constexpr std::array<const char*, 2> kDesktopEntryFromProgram = {
    TALLYBIRD_DESKTOP_ENTRY_FROM_BINDIR,
    TALLYBIRD_DESKTOP_ENTRY_FROM_LIBEXECDIR,
};

}  // namespace

SaveFolder::SaveFolder(QString path, bool makeOnSave)
    : path_(std::move(path)), makeOnSave_(makeOnSave) {
  open();
}

void SaveFolder::open() {
  fd_ = UniqueFd(::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

int SaveFolder::descriptor() {
  if (!makeOnSave_) return fd_.get();
  struct stat info {};
  // A folder that was removed keeps its descriptor, with no link left to it.
  if (!fd_ || ::fstat(fd_.get(), &info) != 0 || info.st_nlink == 0) {
    QDir().mkpath(path_);
    open();
  }
  return fd_.get();
}

// Picks the save folder by a permission check and leaves creating it to the save. Adding a file to
// a folder takes both write and search permission, hence W_OK together with X_OK.
bool mayCreateFilesIn(const QString& folder) {
  return QFileInfo(folder).isDir() &&
         ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

bool isInstalledCopy(const QString& programFolder) {
  const QDir folder(programFolder);
  for (const char* entry : kDesktopEntryFromProgram) {
    if (QFileInfo(folder.filePath(QString::fromUtf8(entry))).isFile()) return true;
  }
  return false;
}

SaveFolder chooseSaveFolder(const QString& programFolder, bool (*mayCreateFiles)(const QString&)) {
  if (!isInstalledCopy(programFolder) && mayCreateFiles(programFolder)) return {programFolder};
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return {QDir(documents).filePath(QStringLiteral("Tallybird")), true};
}

}  // namespace tallybird::files
