// SPDX-License-Identifier: MIT
// One entry of a zip package, inflated a piece at a time within the size it declares: in the
// reader's own thread, or a few pieces ahead of the reader on a thread of its own.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "readers/document.h"

struct zip_file;

namespace tallybird::readers {

// What takes each inflated piece in order; false stops the inflating there.
using PieceTaker = std::function<bool(std::string_view)>;

class EntryStream {
 public:
  static constexpr std::size_t kPieceBytes = std::size_t{256} << 10;
  static constexpr std::size_t kPiecesAhead = 4;  // so 1 MiB in flight at most

  // The entry open as `file`, which declares `size` bytes.
  EntryStream(zip_file* file, std::size_t size);
  ~EntryStream();
  EntryStream(const EntryStream&) = delete;
  EntryStream& operator=(const EntryStream&) = delete;

  // Hands each piece to `take`, inflating them here: Damaged when the entry is corrupt or
  // inflates to more or less than its size (unless `take` stopped first).
  [[nodiscard]] ReadError inflate(const PieceTaker& take);
  // The same, inflating a few pieces ahead on a thread of its own while `take` works here.
  [[nodiscard]] ReadError inflateAhead(const PieceTaker& take);
  // The bytes inflated so far.
  [[nodiscard]] std::size_t inflated() const { return got_; }

 private:
  // Inflates the next piece into `piece`, which ends empty at the entry's end.
  ReadError next(std::string& piece);

  struct Close {
    void operator()(zip_file* file) const;
  };
  std::unique_ptr<zip_file, Close> file_;
  std::size_t size_;
  std::size_t got_ = 0;
};

}  // namespace tallybird::readers
