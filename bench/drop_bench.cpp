// SPDX-License-Identifier: MIT
// What a drop costs to read: the text a drop onto an empty window keeps (90,001 characters)
// from a file of paragraphs, a file of one long line, a sparse file of 2 GiB, and
// /proc/self/pagemap, which stats as a regular file and reads on for terabytes. Each is
// measured beside a bare Qt read of the same bytes (QFile::read, QString::fromUtf8), in time
// and in peak memory.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <string>

#include "bench/peak_memory.h"
#include "core/page_split.h"
#include "files/drop.h"

namespace {

using tallybird::bench::peakResidentKiB;
using tallybird::bench::resetPeakResident;

constexpr std::size_t kKeep = tallybird::kPlaceableLength;  // characters an empty window keeps
constexpr qint64 kBytesRead = 2 * 64 * 1024;                // bytes the drop reads to keep them
constexpr qint64 kTextFileBytes = qint64{64} << 20;         // bytes of each text file
constexpr qint64 kSparseBytes = qint64{2} << 30;            // bytes of the sparse file
constexpr int kParagraphBytes = 600;                        // bytes between paragraph breaks

QString inFolder(const QString& name) {
  static QTemporaryDir dir;
  return QDir(dir.path()).filePath(name);
}

// A file of Spanish prose in UTF-8, with a paragraph break after every `paragraph` bytes
// or, when `paragraph` is 0, as one line.
QString proseFile(const QString& name, int paragraph) {
  const QByteArray words =
      QStringLiteral("la pequeña ciudad de Peñíscola escribió 1234 páginas ").toUtf8();
  QByteArray block;
  while (block.size() < (1 << 20)) {
    block += words;
    if (paragraph > 0 && block.size() % paragraph < words.size()) block += '\n';
  }
  const QString path = inFolder(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  for (qint64 written = 0; written < kTextFileBytes; written += block.size()) file.write(block);
  return path;
}

// A file of zero bytes that takes no disk.
QString sparseFile() {
  const QString path = inFolder("sparse.txt");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !file.resize(kSparseBytes)) return {};
  return path;
}

QString pathOf(const std::string& which) {
  static const QString paragraphs = proseFile("paragraphs.txt", kParagraphBytes);
  static const QString longLine = proseFile("line.txt", 0);
  static const QString sparse = sparseFile();
  if (which == "paragraphs") return paragraphs;
  if (which == "long_line") return longLine;
  if (which == "sparse_2GiB") return sparse;
  return QStringLiteral("/proc/self/pagemap");
}

std::size_t ourDrop(const QString& path) {
  return tallybird::files::readDroppedFiles({path}, kKeep).value_or(std::u16string()).size();
}

std::size_t bareQtRead(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  return static_cast<std::size_t>(QString::fromUtf8(file.read(kBytesRead)).left(kKeep).size());
}

template <typename Read>
double secondsOf(Read read, const QString& path) {
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(read(path));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <typename Read>
double peakMiBOf(Read read, const QString& path) {
  resetPeakResident();
  const long before = peakResidentKiB();
  benchmark::DoNotOptimize(read(path));
  return (peakResidentKiB() - before) / 1024.0;
}

// Ours and the bare Qt read by turns; the time is ours, the counters give both and the ratio.
void BM_DropRead(benchmark::State& state, const std::string& which) {
  const QString path = pathOf(which);
  double ours = 0;
  double qt = 0;
  for (auto _ : state) {
    const double seconds = secondsOf(ourDrop, path);
    qt += secondsOf(bareQtRead, path);
    ours += seconds;
    state.SetIterationTime(seconds);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_ms"] = ours / n * 1e3;
  state.counters["qt_ms"] = qt / n * 1e3;
  state.counters["ratio"] = ours / qt;
  state.counters["chars"] = static_cast<double>(ourDrop(path));
}

// Peak memory above the process's before each read. One iteration, and registered first, so
// that no earlier benchmark has grown the heap the read would reuse.
void BM_DropPeakMemory(benchmark::State& state, const std::string& which) {
  const QString path = pathOf(which);
  for (auto _ : state) {
    state.counters["ours_MiB"] = peakMiBOf(ourDrop, path);
    state.counters["qt_MiB"] = peakMiBOf(bareQtRead, path);
  }
}

#define DROP_CASES(bench, ...)                                      \
  BENCHMARK_CAPTURE(bench, paragraphs, "paragraphs") __VA_ARGS__;   \
  BENCHMARK_CAPTURE(bench, long_line, "long_line") __VA_ARGS__;     \
  BENCHMARK_CAPTURE(bench, sparse_2GiB, "sparse_2GiB") __VA_ARGS__; \
  BENCHMARK_CAPTURE(bench, pagemap, "pagemap") __VA_ARGS__

DROP_CASES(BM_DropPeakMemory, ->Iterations(1));
DROP_CASES(BM_DropRead, ->UseManualTime()->Unit(benchmark::kMillisecond));

}  // namespace

BENCHMARK_MAIN();
