// SPDX-License-Identifier: MIT
// Saves two pages by turns as Hola.txt in the folder it is given, until it is killed.
#include <QString>
#include <string>

#include "files/os_file.h"
#include "files/tests/save_loop.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const std::string pages[] = {std::string(kSaveLoopBytes, 'a') + "\r\n",
                               std::string(kSaveLoopBytes, 'b') + "\r\n"};
  for (int turn = 0;; turn ^= 1) {
    if (!tallybird::files::replaceWithFile(folder, QStringLiteral("Hola.txt"), pages[turn])) {
      return 1;
    }
  }
}
