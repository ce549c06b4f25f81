// SPDX-License-Identifier: MIT
#include "readers/entry_stream.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tallybird::readers {
namespace {

// The pieces between the inflating thread and the reader: a ring of reused buffers, which the
// inflater fills while the reader takes them in order, each waiting on the other when it must.
class PieceRing {
 public:
  // Each buffer holds a whole piece from the start, so the inflater never allocates.
  PieceRing() {
    for (std::string& piece : pieces_) piece.reserve(EntryStream::kPieceBytes);
  }

  // For the inflater: the buffer to fill next, once the reader has handed it back; nullptr
  // when the reader wants no more.
  std::string* toFill() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_ || filled_ - taken_ < pieces_.size(); });
    return stopped_ ? nullptr : &pieces_[filled_ % pieces_.size()];
  }
  void filled() {
    {
      const std::lock_guard lock(mutex_);
      ++filled_;
    }
    changed_.notify_all();
  }
  // The inflater's last word: the entry's end (an empty piece) or its error.
  void finish(ReadError error) {
    {
      const std::lock_guard lock(mutex_);
      finished_ = true;
      error_ = error;
    }
    changed_.notify_all();
  }

  // For the reader: the next piece, or nullptr once the inflater has finished.
  const std::string* toTake() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return finished_ || filled_ > taken_; });
    return filled_ > taken_ ? &pieces_[taken_ % pieces_.size()] : nullptr;
  }
  void taken() {
    {
      const std::lock_guard lock(mutex_);
      ++taken_;
    }
    changed_.notify_all();
  }
  // The reader wants no more: the inflater stops at its next piece.
  void stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_all();
  }
  [[nodiscard]] ReadError error() const { return error_; }  // once toTake() gave nullptr

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::array<std::string, EntryStream::kPiecesAhead> pieces_;
  std::size_t filled_ = 0;  // pieces filled in all
  std::size_t taken_ = 0;   // pieces taken in all
  bool finished_ = false;
  bool stopped_ = false;
  ReadError error_ = ReadError::None;
};

}  // namespace

void EntryStream::Close::operator()(zip_file* file) const { zip_fclose(file); }

EntryStream::EntryStream(zip_file* file, std::size_t size) : file_(file), size_(size) {}

EntryStream::~EntryStream() = default;

ReadError EntryStream::next(std::string& piece) {
  // The declared size is all an entry may inflate to: each piece asks for one byte more than
  // what is left of it, so that an entry that inflates past it shows.
  piece.resize(std::min(kPieceBytes, size_ - got_ + 1));
  const zip_int64_t n = zip_fread(file_.get(), piece.data(), piece.size());
  if (n < 0) return ReadError::Damaged;
  piece.resize(static_cast<std::size_t>(n));
  got_ += piece.size();
  if (got_ > size_ || (n == 0 && got_ != size_)) return ReadError::Damaged;
  return ReadError::None;
}

ReadError EntryStream::inflate(const PieceTaker& take) {
  std::string piece;
  while (true) {
    if (const ReadError e = next(piece); e != ReadError::None) return e;
    if (piece.empty() || !take(piece)) return ReadError::None;
  }
}

ReadError EntryStream::inflateAhead(const PieceTaker& take) {
  PieceRing ring;
  std::jthread inflater([&] {
    ReadError e = ReadError::None;
    while (std::string* piece = ring.toFill()) {
      e = next(*piece);
      if (e != ReadError::None || piece->empty()) break;
      ring.filled();
    }
    ring.finish(e);
  });
  // However the reader leaves, the inflater stops before it is joined.
  struct StopOnExit {
    PieceRing& ring;
    ~StopOnExit() { ring.stop(); }
  } stopOnExit{ring};
  while (const std::string* piece = ring.toTake()) {
    if (!take(*piece)) return ReadError::None;
    ring.taken();
  }
  return ring.error();
}

}  // namespace tallybird::readers
