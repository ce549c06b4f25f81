// SPDX-License-Identifier: MIT
// The text a drop gathers from its files: which encoding a file is read in, its decoding, and
// its lines joined. Each part takes a file's bytes in chunks of any size and gives the same
// result as for the whole file at once.
#pragma once

#include <QStringDecoder>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace tallybird::files {

enum class Encoding { Utf8, Windows1252 };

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
  std::size_t room() const { return keep_ - kept_; }
  // Whether `keep` characters are gathered, so that the rest cannot change the text.
  bool full() const { return kept_ == keep_; }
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
  std::string_view rest() const { return rest_; }

 private:
  std::string joined_;
  std::string rest_;
};

// Decides the encoding of one file from its bytes, fed in chunks from its start.
class EncodingRule {
 public:
  EncodingRule();
  void feed(std::string_view chunk);
  // The encoding of the bytes fed so far, taken as the whole file when `whole`, otherwise as
  // the start of a file whose rest is not read.
  Encoding decide(bool whole) const;
  // How many characters (16-bit units) the UTF-8 reading of the bytes fed so far gives; it
  // stops counting once they are Windows-1252 whatever follows.
  std::size_t utf8Chars() const { return utf8Chars_; }

 private:
  bool startsWithByteOrderMark() const;
  void feedValid(std::string_view bytes);

  std::string head_;  // the first three bytes
  std::string tail_;  // the last two bytes
  Utf8Joiner joiner_;
  QStringDecoder utf8_;
  std::size_t utf8Chars_ = 0;
  bool valid_ = true;                // no invalid UTF-8 so far
  bool outsideWindows1252_ = false;  // a character up to U+07FF that Windows-1252 lacks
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
