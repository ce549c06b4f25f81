// SPDX-License-Identifier: MIT
// Saves the page `name` as `name`.txt in `folder` through the save's write, version after
// version from `first` on, until it is killed; announces each version on standard output once
// it is written, and stops with status 1 when a save fails.
//   save_loop <folder> <name> <first>
#include <fcntl.h>
#include <unistd.h>

#include <QString>
#include <cstdlib>
#include <string>

#include "files/os_file.h"
#include "files/tests/save_loop.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  // As a window does, the folder is opened once for every save.
  const tallybird::files::UniqueFd folder(::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const std::string name = argv[2];
  const QString file = QString::fromLocal8Bit(argv[2]) + QStringLiteral(".txt");
  for (long version = std::atol(argv[3]);; ++version) {
    if (!tallybird::files::replaceWithFile(folder.get(), file, saveLoopPage(name, version)))
      return 1;
    const std::string written = std::to_string(version) + "\n";
    if (::write(STDOUT_FILENO, written.data(), written.size()) < 0) return 1;
  }
}
