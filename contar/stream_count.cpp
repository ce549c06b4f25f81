// SPDX-License-Identifier: MIT
// Counting a stream in pieces: the calling thread reads it into a few buffers, reused, and cuts
// it after the last clean edge of each; the pieces are counted on the other threads and their
// counts joined in order, as a file's pieces are.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "contar/input.h"
#include "contar/os_input.h"

namespace tallybird::contar {
namespace {

constexpr unsigned kMostCountingThreads = 7;  // more never keep up with one reading thread
constexpr std::size_t kBuffersAThread = 2;

// The largest buffer a user may give a pipe; unknown, the request is tried as it is. A pipe of
// 64 KiB, the default, makes its writer wait about twice as long as one of 256 KiB.
std::size_t largestPipe() {
  const Fd fd(::open("/proc/sys/fs/pipe-max-size", O_RDONLY | O_CLOEXEC));
  std::array<char, 32> text{};
  const std::ptrdiff_t got = fd.get() < 0 ? -1 : readSome(fd.get(), text.data(), text.size(), 0);
  std::size_t size = 0;
  if (got <= 0 || std::from_chars(text.data(), text.data() + got, size).ec != std::errc()) {
    return kStreamBuffer;
  }
  return size;
}

// Bytes of one buffer that belong to one piece.
struct Segment {
  std::size_t buffer;
  std::size_t begin;
  std::size_t end;
};

struct Piece {
  Piece(const UnitClasses& classes, BytesStart start) : tally(classes, start) {}
  ByteTally tally;
  std::vector<Segment> segments;  // still to feed, in order
  ByteCounts counts;
  bool done = false;
};

class StreamCount {
 public:
  StreamCount(const UnitClasses& classes, unsigned threads)
      : classes_(classes), helpers_(std::min(threads, kMostCountingThreads + 1) - 1) {
    for (std::size_t b = 0; b < (helpers_ + 1) * kBuffersAThread; ++b) {
      buffers_.emplace_back(kStreamBuffer);
      free_.push_back(buffers_.size() - 1);
    }
    uses_.assign(buffers_.size(), 0);
    for (unsigned t = 0; t < helpers_; ++t) workers_.emplace_back([this] { work(); });
  }
  ~StreamCount() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
  }
  StreamCount(const StreamCount&) = delete;
  StreamCount& operator=(const StreamCount&) = delete;

  // Reads `fd` to its end and gives its counts; `bounded`: refused past kMostUnsizedBytes.
  PieceCounts count(int fd, bool bounded);

 private:
  // A free buffer, once one is; joins the pieces counted meanwhile.
  std::size_t takeBuffer();
  void add(Piece& piece, Segment segment);
  // Hands `piece` to the counting threads, or counts it here when there are none.
  void submit(Piece& piece);
  void feed(Piece& piece);
  void release(const std::vector<Segment>& segments);
  void joinDone();
  void work();

  const UnitClasses& classes_;
  const unsigned helpers_;
  std::deque<Buffer> buffers_;
  std::vector<std::size_t> free_;  // the last one freed first, still in the cache
  std::vector<unsigned> uses_;     // segments of each buffer not yet counted
  std::deque<Piece> pieces_;       // not yet joined, in order
  std::deque<Piece*> queue_;       // to count
  ByteCounts joined_;
  std::mutex mutex_;
  std::condition_variable wake_;     // a piece to count, or the end
  std::condition_variable changed_;  // a piece counted
  bool stopping_ = false;
  std::vector<std::jthread> workers_;  // last: they stop before the rest goes
};

std::size_t StreamCount::takeBuffer() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !free_.empty(); });
  joinDone();
  const std::size_t b = free_.back();
  free_.pop_back();
  return b;
}

void StreamCount::add(Piece& piece, Segment segment) {
  if (segment.begin == segment.end) return;
  {
    const std::lock_guard lock(mutex_);
    ++uses_[segment.buffer];
  }
  piece.segments.push_back(segment);
}

void StreamCount::feed(Piece& piece) {
  for (const Segment& s : piece.segments) {
    piece.tally.feed(std::string_view(buffers_[s.buffer].data() + s.begin, s.end - s.begin));
  }
}

void StreamCount::release(const std::vector<Segment>& segments) {
  for (const Segment& s : segments) {
    if (--uses_[s.buffer] == 0) free_.push_back(s.buffer);
  }
}

void StreamCount::submit(Piece& piece) {
  if (helpers_ == 0) {
    feed(piece);
    piece.counts = piece.tally.finish();
    const std::lock_guard lock(mutex_);
    release(piece.segments);
    piece.done = true;
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(&piece);
  }
  wake_.notify_one();
}

void StreamCount::joinDone() {
  while (!pieces_.empty() && pieces_.front().done) {
    joined_ += pieces_.front().counts;
    pieces_.pop_front();
  }
}

void StreamCount::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;
    Piece& piece = *queue_.front();
    queue_.pop_front();
    lock.unlock();
    feed(piece);
    piece.counts = piece.tally.finish();
    lock.lock();
    release(piece.segments);
    piece.done = true;
    changed_.notify_all();
  }
}

PieceCounts StreamCount::count(int fd, bool bounded) {
  PieceCounts result;
  std::uint64_t total = 0;
  Piece* open = &pieces_.emplace_back(classes_, BytesStart::File);
  bool cutOnce = false;
  for (;;) {
    const std::size_t b = takeBuffer();
    Buffer& buffer = buffers_[b];
    std::size_t filled = 0;
    while (filled < buffer.size()) {
      const std::ptrdiff_t got =
          readSome(fd, buffer.data() + filled, buffer.size() - filled, std::nullopt);
      if (got < 0) result.problem = Problem::Unreadable;
      if (got <= 0) break;
      filled += static_cast<std::size_t>(got);
    }
    total += filled;
    if (bounded && total > kMostUnsizedBytes) result.problem = Problem::TooLarge;
    if (result.problem != Problem::None || filled == 0) {
      const std::lock_guard lock(mutex_);
      free_.push_back(b);
      break;
    }
    result.rule.feed(std::string_view(buffer.data(), filled));
    std::size_t cut = filled;
    while (cut > 0 && !cleanEdge(buffer.data()[cut - 1])) --cut;
    if (cut == 0) {
      // No edge: the open piece goes on. Its bytes so far are counted here, so that it holds
      // no more than this buffer.
      feed(*open);
      const std::lock_guard lock(mutex_);
      release(open->segments);
      open->segments.clear();
    }
    add(*open, {b, 0, cut});
    if (cut > 0) {
      // The bytes after the cut are the next piece's before this one is handed on, so that
      // counting this one cannot free the buffer under them.
      const BytesStart start =
          buffer.data()[cut - 1] == '\n' ? BytesStart::AfterLineEnd : BytesStart::AfterOther;
      Piece* counted = open;
      {
        const std::lock_guard lock(mutex_);
        open = &pieces_.emplace_back(classes_, start);
      }
      add(*open, {b, cut, filled});
      submit(*counted);
      cutOnce = true;
    } else {
      add(*open, {b, 0, filled});
    }
  }
  // The last piece, unless it is an empty one after a cut, which adds nothing.
  if (!open->segments.empty() || !cutOnce) {
    submit(*open);
  } else {
    const std::lock_guard lock(mutex_);
    open->done = true;
  }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] {
    joinDone();
    return pieces_.empty();
  });
  if (result.problem == Problem::None) result.counts = joined_;
  return result;
}

}  // namespace

PieceCounts countStream(const std::string& name, const UnitClasses& classes, unsigned threads) {
  const Fd fd(openInput(name));
  if (fd.get() < 0) {
    PieceCounts unreadable;
    unreadable.problem = Problem::Unreadable;
    return unreadable;
  }
  // A file that says it is empty is bounded; a pipe or the standard input is not. A pipe is
  // asked for a buffer as large as a user may have, so that its writer waits less.
  struct stat st {};
  const bool known = ::fstat(fd.get(), &st) == 0;
  if (known && S_ISFIFO(st.st_mode)) {
    ::fcntl(fd.get(), F_SETPIPE_SZ, static_cast<int>(std::min(kStreamBuffer, largestPipe())));
  }
  StreamCount stream(classes, threads);
  return stream.count(fd.get(), known && name != kStandardInput && S_ISREG(st.st_mode));
}

}  // namespace tallybird::contar
