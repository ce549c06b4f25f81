// The text a drop gathers from its files, built from their bytes as they are read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallybird::files {

// Joins the characters of the dropped files: every line end (CR LF, CR or LF) becomes CR LF,
// except the one that ends a file. Keeps only the first `keep` characters of that text.
class DropText {
 public:
  explicit DropText(std::size_t keep) : keep_(keep) {}

  // Adds one character of the file being read.
  void put(char16_t c);
  // Ends the file being read; the next put() starts the next file.
  void endFile();
  // Whether `keep` characters are gathered, so that the rest cannot change the text.
  bool full() const { return text_.size() >= keep_; }
  // The text gathered so far.
  std::u16string take() { return std::move(text_); }

 private:
  void append(char16_t c);
  void appendPendingLineEnd();

  std::size_t keep_;
  std::u16string text_;
  bool pendingLineEnd_ = false;  // a line ended; whether it was the last line is not known yet
  bool afterCr_ = false;         // the last character was CR, so an LF now completes CR LF
};

// Reads UTF-8 a byte at a time: strict RFC 3629, no overlong forms, no surrogates.
class Utf8Decoder {
 public:
  enum class Step { Char, More, Invalid };
  // Takes one byte; on Char, codePoint() holds the character it completed.
  Step feed(unsigned char byte);
  char32_t codePoint() const { return codePoint_; }
  // Whether no sequence is left half read.
  bool atBoundary() const { return need_ == 0; }

 private:
  char32_t codePoint_ = 0;
  int need_ = 0;  // continuation bytes still to come
  unsigned char low_ = 0x80;
  unsigned char high_ = 0xBF;
};

// Tells, over chunks of a file, whether the whole file is valid UTF-8.
class Utf8Check {
 public:
  void feed(std::string_view chunk);
  // Whether every byte fed so far forms valid UTF-8 ending on a character boundary.
  bool valid() const { return valid_ && decoder_.atBoundary(); }

 private:
  Utf8Decoder decoder_;
  bool valid_ = true;
};

// Decodes the chunks of one file, as UTF-8 (skipping a byte order mark) or as Windows-1252,
// into a DropText. Invalid UTF-8 gives U+FFFD.
class FileDecoder {
 public:
  FileDecoder(bool utf8, DropText& out) : utf8_(utf8), out_(out) {}
  void feed(std::string_view chunk);

 private:
  void putCodePoint(char32_t c);

  bool utf8_;
  DropText& out_;
  Utf8Decoder decoder_;
  bool first_ = true;
};

}  // namespace tallybird::files
