// SPDX-License-Identifier: MIT
#include "contar/count_run.h"

#include <sched.h>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <latch>
#include <memory>
#include <string_view>
#include <thread>

#include "contar/documents.h"
#include "contar/texts.h"

namespace tallybird::contar {
namespace {

// One regular file's share of the work.
struct FilePlan {
  InputKind kind;
  // Stays Text for streams and for inputs with a problem, which sniffFormats skips.
  readers::Format format = readers::Format::Text;
  std::uint64_t firstPiece = 0;  // index in the run's pieces
  std::uint64_t pieces = 0;
  // Null for streams, documents and inputs with a problem, which get no pieces; only the plain
  // file branch of countInputs may wait on it.
  std::unique_ptr<std::latch> done;  // counted down by each piece
};

// One unit of work for the pool. The job at position j writes its counts to position j of the
// pieces, so threads never share a result.
struct PieceJob {
  std::size_t file;
  std::uint64_t index;  // within the file
};

// Joins a file's pieces, or a stream's single one. The count must be at least 1, because the first
// piece decides the encoding of the whole.
InputResult resultOf(const PieceCounts* pieces, std::uint64_t count, const UnitClasses& classes) {
  InputResult result{.format = texts::kPlainText};
  ByteCounts whole;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (pieces[i].problem != Problem::None) {
      // One failed piece voids the file: the partial sum is dropped and the earliest problem in
      // file order is reported.
      result.problem = pieces[i].problem;
      return result;
    }
    whole += pieces[i].counts;
  }
  result.encoding = pieces[0].rule.decide();
  result.counts = fileCounts(whole, result.encoding, classes);
  return result;
}

// The counts of the text the reader of the document `name` gives: UTF-8, whose paragraphs end
// with LF, counted as a text file of it would be. A package of no kind the readers know is
// counted as text.
InputResult documentResult(const std::string& name, readers::Format format,
                           const UnitClasses& classes) {
  const DocumentText document = documentText(name, format);
  if (document.notADocument) {
    // The module has only refused the package, so the file is read again from its start as raw
    // bytes.
    const PieceCounts whole = countStream(name, classes, 1);
    return resultOf(&whole, 1, classes);
  }
  InputResult result{.format = document.format};
  if (!document.text) {
    result.problem = Problem::Document;
    result.error = document.error;
    return result;
  }
  ByteTally tally(classes);
  tally.feed(*document.text);
  result.counts = fileCounts(tally.finish(), Encoding::Utf8, classes);
  return result;
}

// Finds the format of each regular file on `threads` threads: opened one after another, a
// thousand small files cost more than counting them.
void sniffFormats(const std::vector<std::string>& names, std::vector<FilePlan>& plans,
                  unsigned threads) {
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    // Each increment claims one index, so no two threads sniff the same file and a slow one holds
    // up only its own thread.
    for (std::size_t f = next++; f < plans.size(); f = next++) {
      if (plans[f].kind.problem == Problem::None && !plans[f].kind.stream) {
        plans[f].format = formatOf(names[f]);
      }
    }
  };
  std::vector<std::jthread> pool;
  // Starts at 1 because the calling thread works too. The pool joins on return, so each format is
  // settled before countInputs reads it.
  for (unsigned t = 1; t < std::min<std::size_t>(threads, plans.size()); ++t)
    pool.emplace_back(work);
  work();
}

}  // namespace

unsigned countThreads() {
  if (const char* set = std::getenv("TALLYBIRD_THREADS")) {
    unsigned n = 0;
    const std::string_view text(set);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole value must be a number: "8" is taken, while "8x", "0", "-2" and an empty value
    // fall through to the processor count.
    if (error == std::errc() && end == text.data() + text.size() && n >= 1) return n;
  }
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  // The affinity mask respects limits such as taskset, which a count of the machine's processors
  // would miss.
  if (::sched_getaffinity(0, sizeof cpus, &cpus) == 0) {
    return static_cast<unsigned>(std::max(1, CPU_COUNT(&cpus)));
  }
  // hardware_concurrency may return 0 when it cannot tell, hence the floor of 1.
  return std::max(1U, std::thread::hardware_concurrency());
}

void countInputs(const std::vector<std::string>& names, const UnitClasses& classes,
                 unsigned threads,
                 const std::function<void(std::size_t index, const InputResult& result)>& take) {
  std::vector<FilePlan> plans(names.size());
  for (std::size_t f = 0; f < names.size(); ++f) plans[f].kind = inspect(names[f]);
  sniffFormats(names, plans, threads);
  std::vector<PieceJob> jobs;
  for (std::size_t f = 0; f < names.size(); ++f) {
    FilePlan& plan = plans[f];
    if (plan.kind.problem != Problem::None || plan.kind.stream) continue;
    if (readers::isDocument(plan.format)) continue;
    // Pieces of one file lie side by side. With files of 10 MiB and 1 KiB around a document, the
    // first gets pieces 0 to 2, the document none and the last piece 3.
    plan.firstPiece = jobs.size();
    plan.pieces = pieceCount(plan.kind.size);
    plan.done = std::make_unique<std::latch>(static_cast<std::ptrdiff_t>(plan.pieces));
    for (std::uint64_t i = 0; i < plan.pieces; ++i) jobs.push_back({f, i});
  }
  // Sized in full before a thread starts, since workers write into it by index and it must not
  // move.
  std::vector<PieceCounts> pieces(jobs.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    Buffer buffer(kReadSize);
    for (std::size_t j = next++; j < jobs.size(); j = next++) {
      const FilePlan& plan = plans[jobs[j].file];
      pieces[j] = countPiece(names[jobs[j].file], plan.kind, jobs[j].index, classes, buffer);
      // Comes after the counts are stored: the latch makes them visible to the calling thread once
      // its wait returns.
      plan.done->count_down();
    }
  };
  // With helpers the calling thread counts no pieces, leaving it free to hand on results and read
  // streams meanwhile. Without them it does all the jobs before the first result.
  const unsigned helpers = threads <= 1 || jobs.size() <= 1
                               ? 0
                               : static_cast<unsigned>(std::min<std::size_t>(threads, jobs.size()));
  // Declared after the jobs, pieces and counter the workers use, so it is destroyed first and
  // joins them while those still exist.
  std::vector<std::jthread> pool;
  pool.reserve(helpers);
  for (unsigned t = 0; t < helpers; ++t) pool.emplace_back(work);
  if (helpers == 0) work();

  for (std::size_t f = 0; f < names.size(); ++f) {
    const FilePlan& plan = plans[f];
    if (plan.kind.problem != Problem::None) {
      take(f, {.problem = plan.kind.problem, .format = {}});
    } else if (plan.kind.stream) {
      const PieceCounts stream = countStream(names[f], classes, threads);
      take(f, resultOf(&stream, 1, classes));
    } else if (readers::isDocument(plan.format)) {
      take(f, documentResult(names[f], plan.format, classes));
    } else {
      // Waits for this file's pieces only; later files may still be in work.
      plan.done->wait();
      take(f, resultOf(&pieces[plan.firstPiece], plan.pieces, classes));
    }
  }
}

}  // namespace tallybird::contar
