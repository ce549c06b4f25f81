// SPDX-License-Identifier: MIT
// Running the program as a user runs it from a terminal: arguments, what goes to its standard
// input, its environment; what it writes and its exit status come back.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tallybird::contar::testing {

struct ProgramRun {
  int status = -1;  // the exit status; -1 when it did not exit
  std::string out;
  std::string err;
};

struct RunSetup {
  std::string input;             // for its standard input, through a pipe
  std::vector<std::string> env;  // NAME=value set for it
  std::string outputFile;        // where standard output goes instead of being read back
  std::string folder;            // where it runs
};

inline std::string readAll(int fd) {
  std::string text;
  char buffer[65536];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  return text;
}

// Runs `program` with `arguments`; its output is read from files, so it never blocks.
inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const RunSetup& setup = {}) {
  char outName[] = "/tmp/tallybird-out-XXXXXX";
  char errName[] = "/tmp/tallybird-err-XXXXXX";
  const int out = ::mkstemp(outName);
  const int err = ::mkstemp(errName);
  int input[2];
  if (::pipe(input) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(input[0], STDIN_FILENO);
    ::close(input[1]);
    if (setup.outputFile.empty()) {
      ::dup2(out, STDOUT_FILENO);
    } else {
      ::dup2(::open(setup.outputFile.c_str(), O_WRONLY), STDOUT_FILENO);
    }
    ::dup2(err, STDERR_FILENO);
    if (!setup.folder.empty() && ::chdir(setup.folder.c_str()) != 0) ::_exit(127);
    for (const std::string& set : setup.env) ::putenv(const_cast<char*>(set.c_str()));
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(input[0]);
  for (std::size_t at = 0; at < setup.input.size();) {
    const ssize_t put = ::write(input[1], setup.input.data() + at, setup.input.size() - at);
    if (put <= 0) break;
    at += static_cast<std::size_t>(put);
  }
  ::close(input[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ProgramRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ::lseek(out, 0, SEEK_SET);
  ::lseek(err, 0, SEEK_SET);
  run.out = readAll(out);
  run.err = readAll(err);
  ::close(out);
  ::close(err);
  ::unlink(outName);
  ::unlink(errName);
  return run;
}

}  // namespace tallybird::contar::testing
