// SPDX-License-Identifier: MIT
// Counting a 100 MB file from a terminal: `tallybird --contar` beside `wc -mwl`, both run as
// programs on the same file by turns, on prose in paragraphs (CR LF every 60 to 80 characters)
// and on one long line. The counters give each program's wall time, its peak resident memory
// and ours over wc's time.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "bench/paired.h"

extern char** environ;

namespace {

constexpr qint64 kFileBytes = qint64{100} << 20;  // bytes of each file

struct Run {
  double seconds = 0;
  long peakKiB = 0;  // the program's peak resident memory
};

// Runs `argv` with its output thrown away and the UTF-8 C locale, so that wc counts
// characters, not bytes.
Run runProgram(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> environment{"LC_ALL=C.UTF-8"};
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string(*e).rfind("LC_ALL=", 0) != 0) environment.emplace_back(*e);
  }
  std::vector<char*> env;
  for (std::string& e : environment) env.push_back(e.data());
  env.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  Run run;
  pid_t pid = 0;
  rusage usage{};
  int status = 0;
  run.seconds = tallybird::bench::timed(
      [&] {
        if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data()) == 0) {
          wait4(pid, &status, 0, &usage);
        }
      },
      tallybird::bench::wallSeconds);
  posix_spawn_file_actions_destroy(&actions);
  run.peakKiB = usage.ru_maxrss;
  return run;
}

// Spanish prose in UTF-8, with CR LF after 60 to 80 characters or, when `paragraphs` is false,
// as one line.
QString proseFile(const QString& path, bool paragraphs) {
  const QByteArray words = QStringLiteral(
                               "la pequeña ciudad de Peñíscola escribió 1234 páginas, ¿no? "
                               "Él dijo: «mañana será otro día» y salió ")
                               .toUtf8();
  QByteArray block;
  int line = 0;
  while (block.size() < (1 << 20)) {
    for (const QByteArray& word : words.split(' ')) {
      block += word + ' ';
      line += static_cast<int>(word.size()) + 1;
      if (paragraphs && line >= 60 + block.size() % 21) {
        block += "\r\n";
        line = 0;
      }
    }
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  for (qint64 written = 0; written < kFileBytes; written += block.size()) file.write(block);
  return path;
}

const QString& fileOf(bool paragraphs) {
  static QTemporaryDir dir;
  static const QString withParagraphs = proseFile(QDir(dir.path()).filePath("p.txt"), true);
  static const QString oneLine = proseFile(QDir(dir.path()).filePath("l.txt"), false);
  return paragraphs ? withParagraphs : oneLine;
}

void countFile(benchmark::State& state, bool paragraphs) {
  const std::string path = fileOf(paragraphs).toStdString();
  long oursPeak = 0;
  long wcPeak = 0;
  tallybird::bench::paired(
      state,
      [&] {
        const Run run = runProgram({TALLYBIRD_PROGRAM, "--contar", path});
        oursPeak = std::max(oursPeak, run.peakKiB);
        return run.seconds;
      },
      [&] {
        const Run run = runProgram({"/usr/bin/wc", "-mwl", path});
        wcPeak = std::max(wcPeak, run.peakKiB);
        return run.seconds;
      });
  state.counters["ours_peak_KiB"] = static_cast<double>(oursPeak);
  state.counters["wc_peak_KiB"] = static_cast<double>(wcPeak);
}

BENCHMARK_CAPTURE(countFile, paragraphs, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(countFile, one_line, false)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
