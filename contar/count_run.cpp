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

namespace tallybird::contar {
namespace {

// One regular file's share of the work.
struct FilePlan {
  InputKind kind;
  std::uint64_t firstPiece = 0;  // index in the run's pieces
  std::uint64_t pieces = 0;
  std::unique_ptr<std::latch> done;  // counted down by each piece
};

struct PieceJob {
  std::size_t file;
  std::uint64_t index;  // within the file
};

InputResult resultOf(const PieceCounts* pieces, std::uint64_t count, const UnitClasses& classes,
                     const std::string& name) {
  InputResult result{.format = formatFound(name)};
  ByteCounts whole;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (pieces[i].problem != Problem::None) {
      result.problem = pieces[i].problem;
      return result;
    }
    whole += pieces[i].counts;
  }
  result.encoding = pieces[0].rule.decide();
  result.counts = fileCounts(whole, result.encoding, classes);
  return result;
}

}  // namespace

unsigned countThreads() {
  if (const char* set = std::getenv("TALLYBIRD_THREADS")) {
    unsigned n = 0;
    const std::string_view text(set);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error == std::errc() && end == text.data() + text.size() && n >= 1) return n;
  }
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  if (::sched_getaffinity(0, sizeof cpus, &cpus) == 0) {
    return static_cast<unsigned>(std::max(1, CPU_COUNT(&cpus)));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

void countInputs(const std::vector<std::string>& names, const UnitClasses& classes,
                 unsigned threads,
                 const std::function<void(std::size_t index, const InputResult& result)>& take) {
  std::vector<FilePlan> plans(names.size());
  std::vector<PieceJob> jobs;
  for (std::size_t f = 0; f < names.size(); ++f) {
    FilePlan& plan = plans[f];
    plan.kind = inspect(names[f]);
    if (plan.kind.problem != Problem::None || plan.kind.stream) continue;
    plan.firstPiece = jobs.size();
    plan.pieces = pieceCount(plan.kind.size);
    plan.done = std::make_unique<std::latch>(static_cast<std::ptrdiff_t>(plan.pieces));
    for (std::uint64_t i = 0; i < plan.pieces; ++i) jobs.push_back({f, i});
  }
  std::vector<PieceCounts> pieces(jobs.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    Buffer buffer(kReadSize);
    for (std::size_t j = next++; j < jobs.size(); j = next++) {
      const FilePlan& plan = plans[jobs[j].file];
      pieces[j] = countPiece(names[jobs[j].file], plan.kind.size, jobs[j].index, classes, buffer);
      plan.done->count_down();
    }
  };
  const unsigned helpers = threads <= 1 || jobs.size() <= 1
                               ? 0
                               : static_cast<unsigned>(std::min<std::size_t>(threads, jobs.size()));
  std::vector<std::jthread> pool;
  pool.reserve(helpers);
  for (unsigned t = 0; t < helpers; ++t) pool.emplace_back(work);
  if (helpers == 0) work();

  Buffer buffer(kReadSize);
  for (std::size_t f = 0; f < names.size(); ++f) {
    const FilePlan& plan = plans[f];
    if (plan.kind.problem != Problem::None) {
      take(f, {.problem = plan.kind.problem, .format = {}});
    } else if (plan.kind.stream) {
      const PieceCounts stream = countStream(names[f], classes, buffer);
      take(f, resultOf(&stream, 1, classes, names[f]));
    } else {
      plan.done->wait();
      take(f, resultOf(&pieces[plan.firstPiece], plan.pieces, classes, names[f]));
    }
  }
}

}  // namespace tallybird::contar
