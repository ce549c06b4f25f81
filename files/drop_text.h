// SPDX-License-Identifier: MIT
// The text a drop gathers from its files: its decoding in the encoding the rule of
// core/encoding_rule.h gives, and its lines joined. Each part takes a file's bytes in chunks of any
// size and gives the same result as for the whole file at once.
#pragma once

#include <QStringDecoder>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "core/encoding_rule.h"

namespace tallybird::files {

using Encoding = tallybird::Encoding;

// Joins the characters of the dropped files: every line end (CR LF, CR or LF) becomes CR LF,
// except the one that ends a file. Keeps only the first `keep` characters of that text.
class DropText {
 public:
  explicit DropText(std::size_t keep) : keep_(keep) {}

  // Adds characters of the file being read.
  void put(std::u16string_view chars);
  // Ends the file being read; the next put() starts the next file.
  void endFile();
  // How many more characters are kept.
  [[nodiscard]] std::size_t room() const { return keep_ - kept_; }
  // Whether `keep` characters are gathered, so that the rest cannot change the text.
  [[nodiscard]] bool full() const { return kept_ == keep_; }
  // The text gathered since the last take().
  std::u16string take() { return std::exchange(text_, {}); }
  // Swaps the text gathered since the last take into `out`, whose old text is dropped: a
  // reader that takes often keeps reusing the same two buffers.
  void takeInto(std::u16string& out) {
    out.swap(text_);
    text_.clear();
  }

 private:
  void append(std::u16string_view chars);

  std::size_t keep_;
  std::size_t kept_ = 0;
  std::u16string text_;
  bool pendingLineEnd_ = false;  // a line ended; whether it was the last line is not known yet
  bool afterCr_ = false;         // the last character was CR, so an LF now completes CR LF
};

// Cuts UTF-8 chunks at character boundaries: the sequence a chunk stops in the middle of is
// held back and goes before the next chunk.
class Utf8Joiner {
 public:
  // The bytes held back, then `chunk` up to a sequence it leaves cut. Valid until next().
  std::string_view next(std::string_view chunk);
  // The sequence the last chunk left cut; empty when it ended on a boundary.
  [[nodiscard]] std::string_view rest() const { return rest_; }

 private:
  std::string joined_;
  std::string rest_;
};

// How many characters (16-bit units) the UTF-8 reading of a file's bytes, fed in chunks from
// its start, gives; a sequence the last chunk leaves cut is not counted yet.
class Utf8Length {
 public:
  void feed(std::string_view chunk);
  [[nodiscard]] std::size_t units() const { return units_; }

 private:
  std::string cut_;
  std::size_t units_ = 0;
};

// Decodes the bytes of one file, fed in chunks, into a DropText. In UTF-8 a byte order mark
// that starts the file is skipped and every byte of an invalid sequence gives U+FFFD.
class FileDecoder {
 public:
  FileDecoder(Encoding encoding, DropText& out);
  void feed(std::string_view chunk);
  // Ends the file in the DropText; a sequence the last chunk left cut gives U+FFFD for each
  // of its bytes first.
  void finish();

 private:
  void putUtf8(std::string_view bytes);

  Encoding encoding_;
  DropText& out_;
  Utf8Joiner joiner_;
  QStringDecoder utf8_;
  bool atStart_ = true;  // no character of the file decoded yet
};

}  // namespace tallybird::files
