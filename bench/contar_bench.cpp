// SPDX-License-Identifier: MIT
// `tallybird --contar` from a terminal, as whole programs run by turns with their output thrown
// away, files in the page cache: beside `wc -mwl` and `cat` on 1 GiB of Spanish prose, beside a
// loop that only sums the bytes (what reading the file costs at least), beside wc on 1,000
// files of 100 KiB and on an empty file (the start-up), 100 MB of standard input beside the
// same file by name, a pipe beside a program that only reads it and beside cat alone, and
// Windows-1252 and CR LF beside UTF-8 with LF. Each counter `ratio` is ours over the
// reference; run with --benchmark_repetitions=5 for medians.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/paired.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargeBytes = std::size_t{1} << 30;
constexpr std::size_t kMediumBytes = std::size_t{100} << 20;
constexpr std::size_t kSmallBytes = std::size_t{100} << 10;
constexpr int kSmallFiles = 1000;

struct Run {
  double seconds = 0;
};

// Runs `argv` (through the shell when `shell`), its output thrown away, in the UTF-8 C locale
// so that wc counts characters, not bytes.
Run runProgram(std::vector<std::string> argv, bool shell = false) {
  if (shell) argv = {"/bin/sh", "-c", argv.front()};
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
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
  int status = 0;
  run.seconds = tallybird::bench::timed(
      [&] {
        if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data()) == 0) {
          waitpid(pid, &status, 0);
        }
      },
      tallybird::bench::wallSeconds);
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

double count(const std::vector<std::string>& files) {
  std::vector<std::string> argv{TALLYBIRD_PROGRAM, "--contar"};
  argv.insert(argv.end(), files.begin(), files.end());
  return runProgram(argv).seconds;
}

double wc(const std::vector<std::string>& files) {
  std::vector<std::string> argv{"/usr/bin/wc", "-mwl"};
  argv.insert(argv.end(), files.begin(), files.end());
  return runProgram(argv).seconds;
}

// Spanish prose, paragraphs of 40 to 120 words ending with `lineEnd`, `bytes` long.
std::string prose(std::size_t bytes, const std::string& lineEnd) {
  static const std::vector<std::string> words = {
      "el",      "la",       "de",       "que",     "señor",   "año",    "niño",
      "corazón", "canción",  "más",      "también", "después", "día",    "qué",
      "mañana",  "pequeña",  "ciudad",   "1234",    "dijo:",   "«hola»", "¿dónde?",
      "¡ya!",    "escribió", "páginas,", "y",       "en",      "otro"};
  std::mt19937 random(5);
  std::string text;
  text.reserve(bytes + 1024);
  while (text.size() < bytes) {
    const int n = 40 + static_cast<int>(random() % 81);
    for (int i = 0; i < n; ++i) {
      text += words[random() % words.size()];
      text += i + 1 < n ? ' ' : '.';
    }
    text += lineEnd;
  }
  text.resize(bytes);
  return text;
}

// `text` as Windows-1252: every two-byte sequence of Latin-1 becomes its one byte.
std::string windows1252(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b == 0xC2 || b == 0xC3) && i + 1 < text.size()) {
      out += static_cast<char>(((b & 0x1F) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
    } else {
      out += text[i];
    }
  }
  return out;
}

// The files, made once in a folder of their own and read once into the page cache.
struct Files {
  fs::path folder;
  std::string large, utf8, crLf, cp1252, empty;
  std::vector<std::string> small;

  Files() {
    char name[] = "/tmp/tallybird-contar-bench-XXXXXX";
    folder = ::mkdtemp(name);
    large = write("prosa.txt", prose(kLargeBytes, "\n"));
    const std::string medium = prose(kMediumBytes, "\n");
    utf8 = write("utf8.txt", medium);
    crLf = write("crlf.txt", prose(kMediumBytes, "\r\n"));
    cp1252 = write("cp1252.txt", windows1252(medium));
    empty = write("vacio.txt", "");
    const std::string piece = prose(kSmallBytes, "\n");
    for (int i = 0; i < kSmallFiles; ++i) small.push_back(write(std::to_string(i) + ".txt", piece));
    for (const std::string& f : {large, utf8, crLf, cp1252}) runProgram({"/bin/cat", f});
    for (const std::string& f : small) runProgram({"/bin/cat", f});
  }
  ~Files() { fs::remove_all(folder); }

  std::string write(const std::string& name, const std::string& bytes) const {
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
};

const Files& files() {
  static const Files made;
  return made;
}

void BM_OneGiBBesideWc(benchmark::State& state) {
  const std::string& f = files().large;
  tallybird::bench::paired(
      state, [&] { return count({f}); }, [&] { return wc({f}); });
}

void BM_OneGiBBesideCat(benchmark::State& state) {
  const std::string& f = files().large;
  tallybird::bench::paired(
      state, [&] { return count({f}); },
      [&] {
        return runProgram({"/bin/cat", f}).seconds;
      });
}

// The least a count of the file costs: reading it once and summing its bytes, on one thread.
double sumBytes(const std::string& path) {
  return tallybird::bench::timed(
      [&] {
        std::vector<unsigned char> buffer(256 * 1024);
        const int fd = ::open(path.c_str(), O_RDONLY);
        std::uint64_t sum = 0;
        for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) {
          for (ssize_t i = 0; i < got; ++i) sum += buffer[static_cast<std::size_t>(i)];
        }
        ::close(fd);
        benchmark::DoNotOptimize(sum);
      },
      tallybird::bench::wallSeconds);
}

void BM_OneGiBBesideSummingLoop(benchmark::State& state) {
  const std::string& f = files().large;
  tallybird::bench::paired(
      state, [&] { return count({f}); }, [&] { return sumBytes(f); });
}

void BM_ThousandSmallFilesBesideWc(benchmark::State& state) {
  const std::vector<std::string>& f = files().small;
  tallybird::bench::paired(
      state, [&] { return count(f); }, [&] { return wc(f); });
}

void BM_EmptyFileBesideWc(benchmark::State& state) {
  const std::string& f = files().empty;
  tallybird::bench::paired(
      state, [&] { return count({f}); }, [&] { return wc({f}); });
}

// The standard input as `tallybird --contar < file` gives it, beside the same file by name;
// both through the shell.
void BM_StandardInputBesideName(benchmark::State& state) {
  const std::string& f = files().utf8;
  const std::string program = TALLYBIRD_PROGRAM;
  tallybird::bench::paired(
      state, [&] { return runProgram({program + " --contar - < " + f}, true).seconds; },
      [&] { return runProgram({program + " --contar " + f}, true).seconds; });
}

// The standard input through a pipe from cat, beside the same file by name.
void BM_PipeBesideName(benchmark::State& state) {
  const std::string& f = files().utf8;
  const std::string program = TALLYBIRD_PROGRAM;
  tallybird::bench::paired(
      state,
      [&] { return runProgram({"cat " + f + " | " + program + " --contar -"}, true).seconds; },
      [&] { return runProgram({program + " --contar " + f}, true).seconds; });
}

// The standard input through a pipe from cat, beside a program that only reads the same pipe:
// what the pipe's copies cost any reader.
void BM_PipeBesideReadingThePipe(benchmark::State& state) {
  const std::string& f = files().utf8;
  const std::string program = TALLYBIRD_PROGRAM;
  tallybird::bench::paired(
      state,
      [&] { return runProgram({"cat " + f + " | " + program + " --contar -"}, true).seconds; },
      [&] { return runProgram({"cat " + f + " | " TALLYBIRD_PIPE_READER}, true).seconds; });
}

// The standard input through a pipe from cat, beside cat into /dev/null.
void BM_PipeBesideCat(benchmark::State& state) {
  const std::string& f = files().utf8;
  const std::string program = TALLYBIRD_PROGRAM;
  tallybird::bench::paired(
      state,
      [&] { return runProgram({"cat " + f + " | " + program + " --contar -"}, true).seconds; },
      [&] { return runProgram({"cat " + f + " > /dev/null"}, true).seconds; });
}

void BM_Windows1252BesideUtf8(benchmark::State& state) {
  tallybird::bench::paired(
      state, [&] { return count({files().cp1252}); }, [&] { return count({files().utf8}); });
}

void BM_CrLfBesideLf(benchmark::State& state) {
  tallybird::bench::paired(
      state, [&] { return count({files().crLf}); }, [&] { return count({files().utf8}); });
}

BENCHMARK(BM_OneGiBBesideWc)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneGiBBesideCat)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OneGiBBesideSummingLoop)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_ThousandSmallFilesBesideWc)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_EmptyFileBesideWc)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_StandardInputBesideName)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_PipeBesideName)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PipeBesideReadingThePipe)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_PipeBesideCat)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_Windows1252BesideUtf8)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CrLfBesideLf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
