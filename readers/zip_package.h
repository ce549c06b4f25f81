// SPDX-License-Identifier: MIT
// A zip package held in memory, read with libzip: its entries by name, each inflated within
// the bounds of document.h.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "readers/document.h"
#include "readers/entry_stream.h"

struct zip;

namespace tallybird::readers {

class ZipPackage {
 public:
  // The package in `bytes`, which must outlive it; nothing when they hold no zip.
  [[nodiscard]] static std::optional<ZipPackage> open(std::string_view bytes);

  [[nodiscard]] bool contains(const std::string& name) const;
  // Inflates the entry `name` into `out`: Damaged when it is missing or corrupt, Encrypted,
  // or TooLarge past kMaxEntryBytes or kMaxInflateRatio times its compressed size, or once
  // the entries read from the package add up to more than kMaxInflatedBytes.
  [[nodiscard]] ReadError read(const std::string& name, std::string& out) const;
  // Inflates the entry `name` a piece at a time, handing each to `take`, which returns false
  // to stop there; the errors and bounds are those of read().
  [[nodiscard]] ReadError stream(const std::string& name, const PieceTaker& take) const;

 private:
  struct Close {
    void operator()(zip* archive) const;
  };
  explicit ZipPackage(zip* archive) : archive_(archive) {}

  std::unique_ptr<zip, Close> archive_;
  mutable std::size_t inflated_ = 0;  // bytes of all the entries read so far
};

}  // namespace tallybird::readers
