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
  QStringList files{};  // the readable files named, absolute, in the order given
};

enum class QtOptions {
  Present,  // Qt has not taken its own options out yet: options we do not know are left to it
  Removed,  // Qt has taken its options out: an option we do not know is an error
};

// The arguments of main() as Qt reads them, the program's name first.
QStringList argumentsOf(int argc, const char* const* argv);

// Reads `arguments`, the program's name first. A file that cannot be read is left out of
// `files`, and err names it.
CommandLine readCommandLine(const QStringList& arguments, QtOptions qtOptions);

// Writes the command line's out and err to the standard streams; returns its exit code.
int report(const CommandLine& command);

}  // namespace tallybird::ui
