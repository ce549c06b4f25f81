// SPDX-License-Identifier: MIT
// The program's command line: options that answer in the terminal and end the program, and
// files that go into the first window's page as their drop would.
#pragma once

#include <QString>
#include <QStringList>

namespace tallybird::ui {

// What the command line asks of the program.
struct CommandLine {
  bool startWindow = true;  // false: the program ends at once, with exitCode
  int exitCode = 0;
  QString out{};        // for standard output
  QString err{};        // for standard error
  QStringList files{};  // every path named, absolute, in the order given, for one drop
};

// The arguments of main() as Qt reads them, the program's name first.
[[nodiscard]] QStringList argumentsOf(int argc, const char* const* argv);

// Reads `arguments`, the program's name first, before Qt starts: Qt's own options are known
// and left to it, any other unknown option is an error. A path that its drop cannot read
// (a folder, a missing or unreadable file) is named in err.
[[nodiscard]] CommandLine readCommandLine(const QStringList& arguments);

// Writes the command line's out and err to the standard streams and returns its exit code;
// when standard output does not take all of out, says so on standard error and returns 1.
int report(const CommandLine& command);

}  // namespace tallybird::ui
